/*
 * Answers the developer-mode questions from a record held for the current run: Initialize stores
 * the settings pointer, and the three queries read it through one gate that yields null outside a
 * developer build. Until Initialize has run, the pointer is null and they return false.
 */
#include "game/data/game_flags.h"

#include "engine/core/per_run.h"
#include "game/data/debug_settings.h"

namespace Game::DataTypes {

namespace {

struct RunFlags {
    bool isLevelEditorMode = false;
    const Configs::DebugSettings* settings = nullptr;
};

/// The debug settings in a developer build that has them; null otherwise.
const Configs::DebugSettings* DeveloperSettings()
{
    return GameFlags::IsDevVersion ? Engine::PerRun<RunFlags>().settings : nullptr;
}

} // namespace

// Hands out a reference, so a caller sets the flag by assigning to the result.
bool& GameFlags::IsLevelEditorMode()
{
    return Engine::PerRun<RunFlags>().isLevelEditorMode;
}

void GameFlags::Initialize(const Configs::DebugSettings* settings)
{
    Engine::PerRun<RunFlags>().settings = settings;
}

bool GameFlags::IsCreativeMode()
{
    const auto* settings = DeveloperSettings();
    return settings && settings->IsCreativeMode;
}

bool GameFlags::IsDevNoAdsMode()
{
    const auto* settings = DeveloperSettings();
    return settings && settings->DisableAds;
}

bool GameFlags::DisableBossAttack()
{
    const auto* settings = DeveloperSettings();
    return settings && settings->DisableBossAttack;
}

} // namespace Game::DataTypes
