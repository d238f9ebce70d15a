#pragma once

#include "engine/math/vectors.h"
#include "framework/data_types/float_range.h"
#include "framework/data_types/int_range.h"
#include "game/data/settings_record.h"

/// How the game is filmed: the drawing distance of the culled layers, the running camera's offset by
/// the hero's level and height, the idle camera's place, and the framing of the fight cameras by the
/// fighters' level. Distances in metres, times in unscaled seconds.
namespace Game::Configs {

/// One fight camera's framing: the blend to it, and the zoom, pan and tilt (degrees) that a position of
/// 0 (the smallest fighters) to 1 (the biggest) picks from the ranges.
struct CameraPreset {
    float BlendDuration;
    Plugins::Corvix::DataTypes::FloatRange ZoomRange;
    Plugins::Corvix::DataTypes::FloatRange PanRange;
    Plugins::Corvix::DataTypes::FloatRange TiltRange;

    RECORD_FIELDS(BlendDuration, ZoomRange, PanRange, TiltRange)
};

struct CameraSettings : SettingsRecord<CameraSettings> {
    float ObjectsCullingDistance = 0;
    int MinCullingLayer = 0;
    int MaxCullingLayer = 0;
    int MaxLevelForOffset = 0;
    Plugins::Corvix::DataTypes::FloatRange HeroHeightRange;
    Plugins::Corvix::DataTypes::FloatRange RunningOffsetRangeX;
    Plugins::Corvix::DataTypes::FloatRange RunningOffsetRangeY;
    Plugins::Corvix::DataTypes::IntRange FocusLevelsRange;
    Engine::Vec3 DefaultIdlePosition;
    Engine::Vec3 GemRushIdlePosition;
    CameraPreset FightingCameraPreset{};
    CameraPreset HeroFatalityCameraPreset{};
    CameraPreset BossFatalityCameraPreset{};
    CameraPreset LoosingCameraPreset{};

    RECORD_FIELDS(ObjectsCullingDistance, MinCullingLayer, MaxCullingLayer, MaxLevelForOffset,
                  HeroHeightRange, RunningOffsetRangeX, RunningOffsetRangeY, FocusLevelsRange,
                  DefaultIdlePosition, GemRushIdlePosition, FightingCameraPreset, HeroFatalityCameraPreset,
                  BossFatalityCameraPreset, LoosingCameraPreset)
};

} // namespace Game::Configs
