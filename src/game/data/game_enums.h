#pragma once

/// The enumerations that the gameplay, the interface and the saves share. Their numbers are stored
/// and sent with events, so a member keeps its value for good.
namespace Game::Constants {

enum class LevelType { Regular, GemRush, Creative, BigBoss };

/// Why a run was lost.
enum class FailType { Wall, Obstacle, Boss, BigBoss };

enum class HeroState {
    Idle,
    Running,
    Attack,
    Hurt,
    Punch,
    Kick,
    CounterAttacked,
    Fatality,
    Dodge,
    Revive,
    Locked,
    Fall
};

/// The three mob colours; their colour values are ColorSettings' MobColorA, MobColorB and MobColorC.
enum class ColorType { First, Second, Third };

/// How strong the hero stands against the boss.
enum class FightingMode { Winner, AlmostLoose, Looser };

enum class RewardedVideoTrigger {
    Unknown,
    GemsDoubled,
    FreeUpgrade,
    FreeSkin,
    EarnGems,
    FreeKeys,
    ChestRoomGemsDoubled,
    ReviveFromBoss,
    ReviveFromObstacle,
    ReviveFromWall,
};

enum class RewardType { Gems, Skin, Keys };

/// Swipe directions.
enum class Direction { Unknown, Left, Right, Up, Down };

enum class BigBossState { Idle, Punch, Tired, Rage, Victory, Beaten, Defeated };

enum class BigBossTutorialStep { None, FirstAttack, SecondAttack, FirstTiring };

} // namespace Game::Constants

namespace Game::Models {

/// What the special character in use can do.
enum class SpecialAbility { None, BigSize, IgnoreWall, GetDiamonds };

} // namespace Game::Models

namespace Game::DataTypes {

/// The hint that the HUD's tutorial shows.
enum class TutorialType { None, FingerMoving, FastTapping, SwipeLeft, SwipeRight, SwipeLeftRight };

/// The characters' animation triggers; AnimationSettings maps them to clips.
enum class Trigger {
    None,
    Attack,
    Beaten,
    DodgeLeft,
    DodgeRight,
    Fall,
    Fatality,
    FlyingStart,
    FlyingProgress,
    Hurt,
    IdleHero,
    IdleBoss,
    GettingUp,
    Kick,
    Punch,
    PunchLeft,
    PunchRight,
    Running,
    Push,
    Rage,
    Retreat,
    Tired,
    Victory,
};

} // namespace Game::DataTypes
