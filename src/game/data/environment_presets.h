#pragma once

#include "engine/math/color.h"
#include "engine/math/numbers.h"
#include "engine/storage/record.h"

/// The colours of the water, the sky and the road, as the environment settings list them. They are
/// values: every look-up hands out a copy.
namespace Game::Configs {

struct WaterPreset {
    Engine::Color FirstColor;
    Engine::Color SecondColor;
    float SpeedX = 0;
    float SpeedY = 0;
    float WaveSpeed = 0;

    /// This record's colours become those of first and second at t; its speeds stay.
    void LerpPresets(const WaterPreset& first, const WaterPreset& second, float t)
    {
        FirstColor = Engine::Lerp(first.FirstColor, second.FirstColor, t);
        SecondColor = Engine::Lerp(first.SecondColor, second.SecondColor, t);
    }

    RECORD_FIELDS(FirstColor, SecondColor, SpeedX, SpeedY, WaveSpeed)
};

struct SkyPreset {
    float Hue = 0;
    Engine::Color MainColor;
    Engine::Color FogColor;

    /// The hue and the fog colour of first and second at t; the main colour stays.
    void LerpPresets(const SkyPreset& first, const SkyPreset& second, float t)
    {
        Hue = Engine::Lerp(first.Hue, second.Hue, t);
        FogColor = Engine::Lerp(first.FogColor, second.FogColor, t);
    }

    RECORD_FIELDS(Hue, MainColor, FogColor)
};

struct PathPreset {
    Engine::Color FloorColor;
    Engine::Color BordersColor;

    RECORD_FIELDS(FloorColor, BordersColor)
};

struct EnvironmentPreset {
    Configs::WaterPreset WaterPreset;
    Configs::SkyPreset SkyPreset;
    Configs::PathPreset PathPreset;

    RECORD_FIELDS(WaterPreset, SkyPreset, PathPreset)
};

} // namespace Game::Configs
