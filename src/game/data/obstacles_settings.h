#pragma once

#include "engine/render/material.h"
#include "engine/storage/resources.h"
#include "framework/data_types/float_range.h"
#include "framework/data_types/int_range.h"
#include "game/data/settings_record.h"

#include <vector>

/// The moving traps on the circles. An obstacle's period is the hero's travel, in metres, over one
/// cycle of its movement; it shortens or lengthens from ObstacleRanges[kind].Min to .Max as Level
/// moves through LevelsRange. Fades run on unscaled seconds.
namespace Game::Configs {

struct ObstaclesSettings : SettingsRecord<ObstaclesSettings> {
    /// Levels below this one show the tutorial arrows.
    int TotalTutorialLevels = 0;
    float ObstacleShakeForce = 0;
    float FadeTime = 0;
    Plugins::Corvix::DataTypes::IntRange LevelsRange;
    /// Min: obstacles nearer to the hero than this stay away after a fade in.
    Plugins::Corvix::DataTypes::FloatRange DistanceRange;
    /// One a kind, 0 to 7.
    std::vector<Plugins::Corvix::DataTypes::FloatRange> ObstacleRanges;
    /// The shared materials of the obstacles, whose float "_Visibility" fades them.
    std::vector<Engine::Asset<Engine::Material>> Materials;
    /// A replayed level swaps kinds by the hero's scale at the obstacle: below this, a kind of
    /// GoodForBigSizeTypes becomes the GoodForSmallSizeTypes kind at the same place, and the other
    /// way round from it on.
    float BigSizeForObstacles = 0;
    std::vector<int> GoodForBigSizeTypes;
    std::vector<int> GoodForSmallSizeTypes;

    RECORD_FIELDS(TotalTutorialLevels, ObstacleShakeForce, FadeTime, LevelsRange, DistanceRange,
                  ObstacleRanges, Materials, BigSizeForObstacles, GoodForBigSizeTypes, GoodForSmallSizeTypes)
};

} // namespace Game::Configs
