#pragma once

#include "engine/math/vectors.h"
#include "engine/render/material.h"
#include "engine/storage/resources.h"
#include "game/data/environment_presets.h"
#include "game/data/settings_record.h"

#include <vector>

/// The colour themes of the levels and the sea they float on: the water, sky and road presets, the
/// shared materials that they colour, the sun's direction (Euler degrees) and the grid of water tiles
/// (metres). A theme lasts ChangePresetLevelStep levels; times are unscaled seconds. Every preset
/// look-up hands out a copy.
namespace Game::Configs {

struct EnvironmentSettings : SettingsRecord<EnvironmentSettings> {
    int ChangePresetLevelStep = 0;
    float ColorChangeTime = 0;
    float SunRotationTime = 0;
    Engine::Vec3 DefaultSunRotation;
    Engine::Vec3 BigBossSunRotation;
    int WaterGridSizeX = 0;
    int WaterGridSizeZ = 0;
    float WaterSampleSize = 0;
    float WaterPositionY = 0;
    Engine::Asset<Engine::Material> WaterMaterial;
    std::vector<Engine::Asset<Engine::Material>> MaterialsWithFog;

    WaterPreset DefaultWaterPreset;
    WaterPreset BlueWaterPreset;
    WaterPreset DarkWaterPreset;
    WaterPreset LavaWaterPreset;
    WaterPreset AcidWaterPreset;
    WaterPreset GemRushWaterPreset;

    SkyPreset DefaultSkyPreset;
    SkyPreset OrangeSkyPreset;
    SkyPreset YellowSkyPreset;
    SkyPreset PinkSkyPreset;
    SkyPreset PurpleSkyPreset;
    SkyPreset GemRushSkyPreset;

    PathPreset DefaultPathPreset;
    PathPreset NavyBluePathPreset;
    PathPreset OrangePathPreset;
    PathPreset BrightPathPreset;
    PathPreset BluePathPreset;
    PathPreset PinkPathPreset;
    PathPreset GemRushPathPreset;

    Engine::Asset<Engine::Material> FloorMaterial;
    Engine::Asset<Engine::Material> TransparentFloorMaterial;
    Engine::Asset<Engine::Material> BordersMaterial;

    /// Default, Blue, Dark, Acid, Lava.
    std::vector<WaterPreset> GetWaterPresets() const;
    /// Default, Orange, Yellow, Pink, Purple.
    std::vector<SkyPreset> GetSkyPresets() const;
    /// Default, NavyBlue, Orange, Bright, Blue, Pink.
    std::vector<PathPreset> GetPathPresets() const;
    /// Entry i of the list above; throws std::out_of_range outside it.
    WaterPreset GetWaterPreset(int i) const;
    SkyPreset GetSkyPreset(int i) const;
    PathPreset GetPathPreset(int i) const;
    /// The four themes, in order: Default/Default/Default, Blue/Yellow/NavyBlue, Acid/Orange/Orange,
    /// Dark/Pink/Blue.
    std::vector<EnvironmentPreset> GetEnvironmentPresets() const;

    RECORD_FIELDS(ChangePresetLevelStep, ColorChangeTime, SunRotationTime, DefaultSunRotation,
                  BigBossSunRotation, WaterGridSizeX, WaterGridSizeZ, WaterSampleSize, WaterPositionY,
                  WaterMaterial, MaterialsWithFog, DefaultWaterPreset, BlueWaterPreset, DarkWaterPreset,
                  LavaWaterPreset, AcidWaterPreset, GemRushWaterPreset, DefaultSkyPreset, OrangeSkyPreset,
                  YellowSkyPreset, PinkSkyPreset, PurpleSkyPreset, GemRushSkyPreset, DefaultPathPreset,
                  NavyBluePathPreset, OrangePathPreset, BrightPathPreset, BluePathPreset, PinkPathPreset,
                  GemRushPathPreset, FloorMaterial, TransparentFloorMaterial, BordersMaterial)
};

} // namespace Game::Configs
