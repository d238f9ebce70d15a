#pragma once

#include "engine/storage/resources.h"
#include "game/data/game_enums.h"

#include <string>

namespace Engine::Ui {
class Sprite;
}

/// What one chest of the chest room holds: gems, or a premium hat (the best prize while one is locked).
namespace Game::Features::ChestRoom::DataTypes {

struct ChestRoomPrizeData {
    /// Gems or Skin.
    Constants::RewardType Type = Constants::RewardType::Gems;
    /// None for a regular prize: its chest shows the gem icon.
    Engine::Asset<Engine::Ui::Sprite> Sprite;
    /// Gems; 0 for a hat.
    int Value = 0;
    bool IsBestPrize = false;
    /// The value as the player reads it; empty for a hat.
    std::string ValueString;

    bool operator==(const ChestRoomPrizeData& other) const
    {
        return Type == other.Type && Sprite.path == other.Sprite.path && Value == other.Value &&
               IsBestPrize == other.IsBestPrize && ValueString == other.ValueString;
    }
};

} // namespace Game::Features::ChestRoom::DataTypes
