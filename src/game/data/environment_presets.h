#pragma once

#include "engine/math/color.h"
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

    RECORD_FIELDS(FirstColor, SecondColor, SpeedX, SpeedY, WaveSpeed)
};

struct SkyPreset {
    float Hue = 0;
    Engine::Color MainColor;
    Engine::Color FogColor;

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
