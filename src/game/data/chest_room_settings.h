#pragma once

#include "framework/data_types/int_range.h"
#include "framework/formatters/int_formatter.h"
#include "framework/formatters/int_rounding_rule.h"
#include "game/data/settings_record.h"

#include <vector>

namespace Engine::Ui {
class Sprite;
}

/// The chest room: the keys it takes and gives, its prizes and its timing (seconds). Raw prize draws
/// are multiplied by the kick's multiplier, then rounded and written with the rule and formatter.
namespace Game::Features::ChestRoom {

struct ChestRoomSettings : Configs::SettingsRecord<ChestRoomSettings> {
    /// Whether the opening with this 1-based ordinal holds the best prize in the visit of this count.
    bool IsBestPrize(int iteration, int chestIndex) const;

    const Plugins::Corvix::DataTypes::IntRange& GemsRegularPrizeRange() const
    {
        return _gemsRegularPrizeRange;
    }
    const Plugins::Corvix::DataTypes::IntRange& GemsBestPrizeRange() const { return _gemsBestPrizeRange; }
    const Engine::Asset<Engine::Ui::Sprite>& GemsBestPrizeSprite() const { return _gemsBestPrizeSprite; }

    float ClaimMultiplier = 1;
    /// Between a claim and closing.
    float HideDelay = 0;
    /// Between two openings.
    float ClickCooldownTime = 0;
    /// Needed to enter; also the keys the room gives at entry.
    int KeysForOpenRoom = 0;
    int KeysFromRewardedVideo = 0;
    Plugins::Corvix::Formatters::IntFormatter GemsFormatter;
    Plugins::Corvix::Formatters::IntRoundingRule GemsRoundingRule;
    Plugins::Corvix::DataTypes::IntRange _gemsRegularPrizeRange;
    Plugins::Corvix::DataTypes::IntRange _gemsBestPrizeRange;
    Engine::Asset<Engine::Ui::Sprite> _gemsBestPrizeSprite;
    int _firstIterationWinIndex = 0;
    /// Taken in turn by the visit count, after the first visit.
    std::vector<int> _bestPrizeWinIndices;

    RECORD_FIELDS(ClaimMultiplier, HideDelay, ClickCooldownTime, KeysForOpenRoom, KeysFromRewardedVideo,
                  GemsFormatter, GemsRoundingRule, _gemsRegularPrizeRange, _gemsBestPrizeRange,
                  _gemsBestPrizeSprite, _firstIterationWinIndex, _bestPrizeWinIndices)
};

} // namespace Game::Features::ChestRoom
