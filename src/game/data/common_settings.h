#pragma once

#include "engine/math/color.h"
#include "game/data/settings_record.h"

#include <string>

/// Options that several features share. Delays and times are in seconds; levels count from 0.
namespace Game::Configs {

struct CommonSettings : SettingsRecord<CommonSettings> {
    int MinLevelForInterstitial = 0;
    int ShowEmojiesBeforeLevel = 0;
    int ShowNoAdsAfterLevel = 0;
    bool IsNoInternetBlockerAvailable = false;
    std::string PolicyURL;
    bool MobsBatching = false;
    int GemRotationSpeed = 0;
    float BossFallingShakeForce = 0;
    float AnimationCullingDistance = 0;
    float HighPolyCullingDistance = 0;
    float RotatingCircleCycles = 0;
    float ReviveTimeout = 0;
    /// Developer override of the boss's level; 0 leaves it alone.
    int BossCustomLevel = 0;
    float MinSwipeDistance = 0;
    float VideoRequestDelay = 0;
    float BossHighAttackDelay = 0;
    float BossMediumAttackDelay = 0;
    float BossLowAttackDelay = 0;
    /// Developer override of the boss's attack delays; 1 leaves them alone.
    float BossCustomAttackDelay = 0;
    float EnergyProgressLerpFactor = 0;
    float PowerIncreaseStep = 0;
    float PowerDecreaseSpeed = 0;
    Engine::Color FlashColor;
    float FlashTime = 0;
    float LevelFailedDelay = 0;
    float SecondButtonDelay = 0;

    RECORD_FIELDS(MinLevelForInterstitial, ShowEmojiesBeforeLevel, ShowNoAdsAfterLevel,
                  IsNoInternetBlockerAvailable, PolicyURL, MobsBatching, GemRotationSpeed,
                  BossFallingShakeForce, AnimationCullingDistance, HighPolyCullingDistance,
                  RotatingCircleCycles, ReviveTimeout, BossCustomLevel, MinSwipeDistance, VideoRequestDelay,
                  BossHighAttackDelay, BossMediumAttackDelay, BossLowAttackDelay, BossCustomAttackDelay,
                  EnergyProgressLerpFactor, PowerIncreaseStep, PowerDecreaseSpeed, FlashColor, FlashTime,
                  LevelFailedDelay, SecondButtonDelay)
};

} // namespace Game::Configs
