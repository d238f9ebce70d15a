#pragma once

#include "engine/math/vectors.h"
#include "engine/model/animation_clip.h"
#include "engine/storage/record.h"
#include "game/data/game_enums.h"

#include <string>

/// The small records that events carry and that popups are opened with. They only hold what their
/// constructors are given.
namespace Game::DataTypes {

/// A reward to credit; Position is where, in the world, its flying animation starts.
struct ClaimRewardsData {
    Constants::RewardType Type = Constants::RewardType::Gems;
    int Amount = 0;
    Engine::Vec3 Position{};

    ClaimRewardsData() = default;
    ClaimRewardsData(Constants::RewardType type, int amount, Engine::Vec3 position)
        : Type(type), Amount(amount), Position(position)
    {}
};

/// A pointer that moved while pressed: where it is, and how far it went since the last frame.
struct TouchMoveData {
    Engine::Vec3 Position{};
    Engine::Vec3 Delta{};

    TouchMoveData() = default;
    TouchMoveData(Engine::Vec3 position, Engine::Vec3 delta) : Position(position), Delta(delta) {}
};

struct RedeemCodeSuccData {
    int index = 0;
    bool isFromBtn = false;
};

/// The level that the level editor asks the game to play, and the one it opened last.
struct EditorLevelData {
    int LevelNumber = 0;
    Constants::LevelType LevelType = Constants::LevelType::Regular;

    RECORD_FIELDS(LevelNumber, LevelType)
};

/// One clip of a character, by the trigger that plays it: "model#clip", as in
/// "stickman_hero#PunchLeft". FadeTime is in seconds.
struct AnimationData {
    DataTypes::Trigger Trigger = DataTypes::Trigger::None;
    Engine::Asset<Engine::AnimationClip> AnimationClip;
    float FadeTime = 0.25f;
    float Speed = 1;

    RECORD_FIELDS(Trigger, AnimationClip, FadeTime, Speed)
};

/// A slow-motion effect; times are in seconds.
struct SlowMoPreset {
    bool IsPhycicsScaled = false;
    float Delay = 0;
    float TimeScale = 0;
    float FadeInTime = 0;
    float FadeOutTime = 0;
    float IdleTime = 0;

    RECORD_FIELDS(IsPhycicsScaled, Delay, TimeScale, FadeInTime, FadeOutTime, IdleTime)
};

} // namespace Game::DataTypes
