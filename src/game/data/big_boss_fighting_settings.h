/*
 * Holds the tuning values of the big-boss fight and works out from two of them which levels host
 * it. The numbers default to 0, and the record lists its fields once more in RECORD_FIELDS.
 */
#pragma once

#include "framework/data_types/float_range.h"
#include "framework/data_types/int_range.h"
#include "game/data/settings_record.h"

#include <string>
#include <vector>

/// The big-boss fight and its schedule. Times are seconds, angles degrees; which clock each time runs
/// on is the fight's concern. Levels count from 0.
namespace Game::Configs {

struct BigBossFightingSettings : SettingsRecord<BigBossFightingSettings> {
    /// From FirstBigBossLevel on, every LevelsBetweenBigBoss levels; with 0 between, only the first.
    bool IsBigBossLevel(int level) const;

    // Levels below this one are never big-boss levels. With both schedule fields left at 0, level
    // 0 is the only one.
    int FirstBigBossLevel = 0;
    // This is the period of the schedule, not the number of ordinary levels in between: with a
    // first level of 4 and a value of 5, the big boss comes on 4, 9 and 14, with four other levels
    // between each two. IsBigBossLevel handles 0 before it takes the remainder, as dividing by it
    // would be undefined.
    int LevelsBetweenBigBoss = 0;
    float LevelFailedDelay = 0;
    float LevelCompletedDelay = 0;
    float FinishHimDelay = 0;
    float FinishHimDuration = 0;
    float FallingShakeForce = 0;
    Plugins::Corvix::DataTypes::IntRange BossMaxPunches;
    float BossScale = 0;
    float BossOffsetZ = 0;
    float BossPunchShake = 0;
    float BossTiredDuration = 0;
    float BossFastTurnDuration = 0;
    float BossSlowTurnDuration = 0;
    float DamageAngleDelta = 0;
    float BossSecondPunchDelay = 0;
    int HeroMaxPunches = 0;
    float HeroPunchShake = 0;
    float DodgeDistance = 0;
    float DodgeDuration = 0;
    float HeroTurnDuration = 0;
    float HeroRotationOffsetY = 0;
    float HeroMaxAttackDelay = 0;
    Plugins::Corvix::DataTypes::FloatRange HeroDamage;
    Plugins::Corvix::DataTypes::FloatRange BossDamage;
    float StartMultiplier = 0;
    float MaxMultiplier = 0;
    float SlowMotionDelay = 0;
    float SlowMotionFadeInTime = 0;
    float SlowMotionFadeOutTime = 0;
    float SlowMotionTimeScale = 0;
    float SlowMotionDuration = 0;
    std::string HatsPath;
    std::vector<std::string> Hats;

    // Names every data field above, in the order of declaration; a field added to the struct but
    // not here would be unknown to whatever works from this list.
    RECORD_FIELDS(FirstBigBossLevel, LevelsBetweenBigBoss, LevelFailedDelay, LevelCompletedDelay,
                  FinishHimDelay, FinishHimDuration, FallingShakeForce, BossMaxPunches, BossScale,
                  BossOffsetZ, BossPunchShake, BossTiredDuration, BossFastTurnDuration, BossSlowTurnDuration,
                  DamageAngleDelta, BossSecondPunchDelay, HeroMaxPunches, HeroPunchShake, DodgeDistance,
                  DodgeDuration, HeroTurnDuration, HeroRotationOffsetY, HeroMaxAttackDelay, HeroDamage,
                  BossDamage, StartMultiplier, MaxMultiplier, SlowMotionDelay, SlowMotionFadeInTime,
                  SlowMotionFadeOutTime, SlowMotionTimeScale, SlowMotionDuration, HatsPath, Hats)
};

} // namespace Game::Configs
