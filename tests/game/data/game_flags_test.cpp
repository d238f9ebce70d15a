/*
 * Checks that developer switches count only when a developer build and settings handed to
 * Initialize come together, and that a restart drops those settings.
 */
#include "game/data/debug_settings.h"
#include "game/data/game_flags.h"
#include "support/engine_test.h"

using namespace Game::Configs;
using namespace Game::DataTypes;

namespace {

using BuildFlags = Testing::EngineTest;

TEST_F(BuildFlags, DeveloperModesHoldOnlyInADeveloperBuildGivenItsSettings)
{
    DebugSettings settings;
    settings.IsCreativeMode = true;
    settings.DisableAds = true;
    settings.DisableBossAttack = true;
    const auto modes = [] {
        return std::vector<bool>{GameFlags::IsCreativeMode(), GameFlags::IsDevNoAdsMode(),
                                 GameFlags::DisableBossAttack()};
    };
    const std::vector<bool> off(3, false), on(3, true);

    EXPECT_EQ(modes(), off) << "no settings";
    GameFlags::Initialize(&settings);
    EXPECT_EQ(modes(), off) << "a release build";
    GameFlags::IsDevVersion = true;
    EXPECT_EQ(modes(), on);
    // The change comes after Initialize and the next call still sees it, so the flags read this
    // very object, which must outlive their use of it.
    settings.DisableAds = false;
    EXPECT_EQ(modes(), (std::vector<bool>{true, false, true}));

    // The call returns a reference, so the mode is set by assignment; the restart has to clear it.
    GameFlags::IsLevelEditorMode() = true;
    Restart();
    EXPECT_EQ(modes(), off) << "a new run has no settings";
    EXPECT_FALSE(GameFlags::IsLevelEditorMode());
    GameFlags::IsDevVersion = false;
}

} // namespace
