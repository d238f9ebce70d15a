#pragma once

#include "engine/math/gradient.h"
#include "framework/data_types/float_range.h"
#include "game/data/settings_record.h"

namespace Engine {
class Material;
}

/// Rage mode: when the meter lets it start, how long it lasts, and what it does to the hero and the
/// items around it. Times are seconds, distances metres along the road.
namespace Game::Configs {

struct RageSettings : SettingsRecord<RageSettings> {
    bool IsAvailable = false;
    /// The first Level (counting from 0) on which the meter works.
    int AvailableFromLevel = 0;
    /// The meter's colour by its fill.
    Engine::Gradient BarGradient;
    /// The hero's skin in rage mode; its float "_Scale" follows the hero's scale.
    Engine::Asset<Engine::Material> RainbowMaterial;
    /// The meter's step when it falls, as a multiple of the step when it rises.
    float ProgressDecreaseStepMultiplier = 0;
    /// The share of the way to its target that the meter covers each frame.
    float ProgressLerpSpeed = 0;
    /// On regular levels the meter fills in (MaxMobsInLevel − this) mobs.
    int MinMobsForRageCollect = 0;
    /// On gem-rush levels it fills in this share of the level's gems.
    float GemsPercentForRage = 0;
    float RageDuration = 0;
    float HeroSpeedMultiplier = 0;
    /// The hero's speed factor just after rage mode, eased back to 1 over SpeedDampingDuration of real time.
    float SpeedDamping = 0;
    float SpeedDampingDuration = 0;
    /// Mobs at most this far ahead take the hero's colour when rage mode ends.
    float ExitColorDistance = 0;
    /// Max: items this near along the road are pulled in; Min: items this near are collected.
    Plugins::Corvix::DataTypes::FloatRange MagnetDistance;
    /// The share of the way to the magnet that a pulled item covers each frame, one value for each item.
    Plugins::Corvix::DataTypes::FloatRange MagnetLerpSpeed;
    /// The magnet stands this far ahead of the hero for each unit of the hero's scale.
    float MagnetOffsetZ = 0;
    /// The meter's height on the canvas, on regular and on gem-rush levels.
    float BarDefaultOffsetY = 0;
    float BarGemRushOffsetY = 0;

    RECORD_FIELDS(IsAvailable, AvailableFromLevel, BarGradient, RainbowMaterial,
                  ProgressDecreaseStepMultiplier, ProgressLerpSpeed, MinMobsForRageCollect,
                  GemsPercentForRage, RageDuration, HeroSpeedMultiplier, SpeedDamping, SpeedDampingDuration,
                  ExitColorDistance, MagnetDistance, MagnetLerpSpeed, MagnetOffsetZ, BarDefaultOffsetY,
                  BarGemRushOffsetY)
};

} // namespace Game::Configs
