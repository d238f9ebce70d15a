#pragma once

#include "engine/core/calendar.h"
#include "engine/math/vectors.h"
#include "framework/data_types/float_value.h"
#include "game/data/game_enums.h"
#include "game/data/player_state_data.h"
#include "game/data/road_position_data.h"

#include <memory>
#include <vector>

/// The one run-time model that every controller of the game scene shares: the saved progress, and
/// the state of the level being played. It lives as long as the game scene's context; main thread only.
/// Positions are in the level's space.
namespace Game::Models {

class GameModel : public DataTypes::PlayerStateData {
public:
    GameModel();

    bool IsBannerAvailable() const { return !IsNoAdsPurchased; }
    bool IsInterstitialsAvailable() const { return !IsNoAdsPurchased; }
    bool IsRegularLevel() const { return LevelType == Constants::LevelType::Regular; }
    bool IsGemRushMode() const { return LevelType == Constants::LevelType::GemRush; }
    bool IsBigBossMode() const { return LevelType == Constants::LevelType::BigBoss; }
    bool IsHeroDead() const { return HeroHealth <= 0; }
    bool IsBossDead() const { return BossHealth <= 0; }

    /// Before every build of a level.
    void Clear();

    /// Each counts one up and saves the player state.
    void UpgradeKick();
    void UpgradeMultiplier();
    void IncreaseLevelNumber();

    /// LoginDate becomes the stored launch time (now, when it does not read), and the stored launch
    /// time becomes now, to be saved with the next save.
    void UpdateLoginDate();

    bool IsRageMode = false;
    bool IsBigBossTutorial = false;
    bool IsHeroBeaten = false;
    bool IsBossBeaten = false;
    bool IsWallWasReached = false;
    bool IsTimeout = false;
    int HeroLevel = 0;
    int HeroTargetLevel = 0;
    int HeroMaxLevel = 0;
    /// 0..1.
    float HeroHealth = 0;
    float HeroSpeed = 0;
    float HeroPower = 0;
    /// The forward distance of the hero's last physics step.
    float HeroMovingDelta = 0;
    float LimitedOfferEndTimeStamp = 0;
    int BossLevel = 0;
    Constants::BigBossTutorialStep BigBossTutorialStep = Constants::BigBossTutorialStep::None;
    /// 0..1.
    float BossHealth = 0;
    int MobsCollected = 0;
    int GemsCollected = 0;
    int GemsInLevel = 0;
    /// Mobs of the hero's colour placed on the roads.
    int MaxMobsInLevel = 0;
    float ActiveMultiplier = 0;
    Constants::LevelType LevelType = Constants::LevelType::Regular;
    Constants::HeroState HeroState = Constants::HeroState::Idle;
    Constants::BigBossState BigBossState = Constants::BigBossState::Idle;
    Engine::Vec3 HeroHeadPosition{};
    Engine::Vec3 HeroPosition{};
    Engine::Vec3 CameraPointerPosition{};
    Engine::Quat CameraPointerRotation{1, 0, 0, 0};
    Constants::ColorType HeroColor = Constants::ColorType::First;
    Constants::FightingMode FightingMode = Constants::FightingMode::Winner;
    Engine::Vec3 BossPosition{};
    Engine::Vec3 ChestPosition{};
    bool HasGuide1 = false;
    bool HasGuide2 = false;
    float GuidePosition1 = 70.5f;
    float GuidePosition2 = 0;
    int EggsCount = 0;
    /// One shared factor for each feature that changes the hero's speed.
    std::vector<std::shared_ptr<Plugins::Corvix::DataTypes::FloatValue>> HeroSpeedMultipliers;
    /// One for each built road segment, in build order.
    std::vector<DataTypes::RoadPositionData> RoadPositions;
    bool HasRespawn = false;
    Engine::DateTime LoginDate;
    SpecialAbility CurSpecialAbility = SpecialAbility::None;
};

} // namespace Game::Models
