#include "game/data/game_model.h"

namespace Game::Models {

GameModel::GameModel() = default;

void GameModel::Clear()
{
    RoadPositions.clear();
    GemsInLevel = 0;
    MaxMobsInLevel = 0;
}

void GameModel::UpgradeKick()
{
    KickLevel = std::min(KickLevel, MaxUpgradeLevel - 1) + 1;
    SavePlayerState();
}

void GameModel::UpgradeMultiplier()
{
    MultiplierLevel = std::min(MultiplierLevel, MaxUpgradeLevel - 1) + 1;
    SavePlayerState();
}

void GameModel::IncreaseLevelNumber()
{
    // The largest level stays the largest rather than wrapping round to a negative one.
    if (Level < INT32_MAX)
        ++Level;
    SavePlayerState();
}

void GameModel::UpdateLoginDate()
{
    LoginDate = Engine::DateTime::Parse(LaunchFromDesktopDate).value_or(Engine::Calendar::Now());
    LaunchFromDesktopDate = Engine::Calendar::Now().ToString();
}

} // namespace Game::Models
