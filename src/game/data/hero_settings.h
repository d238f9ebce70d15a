#pragma once

#include "game/data/settings_record.h"

/// The hero's run: steering, speed, turning, the crown, and what obstacles and walls do to it. Speeds
/// are world units a second, times seconds, offsets world units; "per step" means a physics step.
namespace Game::Configs {

struct HeroSettings : SettingsRecord<HeroSettings> {
    float ColorTweenTime = 0;
    bool IsNonLethalObstacles = false;
    float ObstacleDamagePercent = 0;
    float BlinkStep = 0;
    float BlinkDuration = 0;
    float RunningSpeedX = 0;
    float KeyboardRunningSpeedX = 0;
    float RunningLerpX = 0;
    /// Half the width over which the hero steers on roads without a height difference.
    float MaxMoveOffsetX = 0;
    /// On the forward speed; the level builder stretches road lengths by it too.
    float SpeedScale = 0;
    float MaxRotationY = 0;
    float RotationOffsetX = 0;
    float RotationLerpSpeed = 0;
    float ResetRotationTime = 0;
    float FallingShakeForce = 0;
    float FightingPositionOffsetZ = 0;
    float BigBossOffsetZ = 0;
    float MinBossScaleForWin = 0;
    float ShowCrownTime = 0;
    float FlyingCrownScale = 0;
    float WallSmashDuration = 0;
    float AfterWallScaleDelay = 0;

    RECORD_FIELDS(ColorTweenTime, IsNonLethalObstacles, ObstacleDamagePercent, BlinkStep, BlinkDuration,
                  RunningSpeedX, KeyboardRunningSpeedX, RunningLerpX, MaxMoveOffsetX, SpeedScale,
                  MaxRotationY, RotationOffsetX, RotationLerpSpeed, ResetRotationTime, FallingShakeForce,
                  FightingPositionOffsetZ, BigBossOffsetZ, MinBossScaleForWin, ShowCrownTime,
                  FlyingCrownScale, WallSmashDuration, AfterWallScaleDelay)
};

} // namespace Game::Configs
