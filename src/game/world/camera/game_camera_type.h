#pragma once

/// The camera situations of a run. A type's value is its camera's index in the camera view's list.
namespace Game::Constants {

enum class GameCameraType {
    Idle,
    Running,
    Fighting,
    HeroFatality,
    BossFatality,
    FinishTrack,
    Losing,
    Wall,
    GemRush,
    ChestOpen,
    WallBreaking,
    BigBoss,
    BigBossBeaten,
    BigBossDefeated,
    BigBossVictory,
    Dodge,
    Count
};

namespace GameCameraTypeExtensions {
constexpr int ToInt(GameCameraType type)
{
    return static_cast<int>(type);
}
} // namespace GameCameraTypeExtensions

} // namespace Game::Constants
