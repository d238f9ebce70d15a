#pragma once

#include "game/data/settings_record.h"

/// How the hero runs, steers, turns, takes hits and shows its crown. Distances are world units, speeds
/// units per second, angles degrees; per-step values apply to one physics step. Times are seconds of
/// scaled time unless a field says unscaled.
namespace Game::Configs {

struct HeroSettings : SettingsRecord<HeroSettings> {
    /// The body-colour blend after a painter.
    float ColorTweenTime = 0;
    /// An obstacle cuts the hero's level instead of ending the run, while the level is at least 1.
    bool IsNonLethalObstacles = false;
    /// The fraction of the level that such an obstacle takes.
    float ObstacleDamagePercent = 0;
    /// One shown or hidden phase of the blink, as a fraction of its progress 0..1.
    float BlinkStep = 0;
    /// Unscaled.
    float BlinkDuration = 0;
    /// The greatest sideways speed.
    float RunningSpeedX = 0;
    /// How fast keyboard steering moves the target.
    float KeyboardRunningSpeedX = 0;
    /// The fraction of the way to the target aimed at in one step.
    float RunningLerpX = 0;
    /// Half the steering range on a road of one height; the level builder lays roads by it too.
    float MaxMoveOffsetX = 0;
    /// On the forward speed; the level builder scales road lengths by it too.
    float SpeedScale = 0;
    /// The yaw at the greatest sideways travel in one step.
    float MaxRotationY = 0;
    /// The sideways travel in one step that gives the full yaw.
    float RotationOffsetX = 0;
    /// The fraction of the way to the yaw target taken in one step.
    float RotationLerpSpeed = 0;
    /// Turning back to yaw 0 before the opponent.
    float ResetRotationTime = 0;
    /// The camera shake when the hero falls in the boss fight.
    float FallingShakeForce = 0;
    /// The stopping distance before the boss or the chest, per unit of character scale.
    float FightingPositionOffsetZ = 0;
    /// The stopping distance before the big boss.
    float BigBossOffsetZ = 0;
    /// The fraction of the boss's level that the hero must reach to stand a chance.
    float MinBossScaleForWin = 0;
    /// The crown's show and hide.
    float ShowCrownTime = 0;
    /// On the hero's scale, for the crown that floats over a hat.
    float FlyingCrownScale = 0;
    /// Unscaled: the push back against a wall that smashes the hero.
    float WallSmashDuration = 0;
    /// From the end of the push to the shrink, after breaking a wall.
    float AfterWallScaleDelay = 0;

    RECORD_FIELDS(ColorTweenTime, IsNonLethalObstacles, ObstacleDamagePercent, BlinkStep, BlinkDuration,
                  RunningSpeedX, KeyboardRunningSpeedX, RunningLerpX, MaxMoveOffsetX, SpeedScale,
                  MaxRotationY, RotationOffsetX, RotationLerpSpeed, ResetRotationTime, FallingShakeForce,
                  FightingPositionOffsetZ, BigBossOffsetZ, MinBossScaleForWin, ShowCrownTime,
                  FlyingCrownScale, WallSmashDuration, AfterWallScaleDelay)
};

} // namespace Game::Configs
