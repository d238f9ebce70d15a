/*
 * Checks what rage does to mobs, gems and the hero's speed, with the rage controller running on a
 * small hand-built scene instead of a loaded level. Each test first places its mobs and gems,
 * which also starts the context, and then dispatches the enter, exit and restart events or sets
 * the rage flag in the model directly. The magnet is judged by the positions of the objects and by
 * counters that touch listeners raise, the speed by a multiplier that the controller keeps in the
 * model.
 */
#include "engine/core/random.h"
#include "engine/scene/entity.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "game/world/hero/hero_layout.h"
#include "game/world/rage/rage_controller.h"
#include "level_scene.h"

#include <set>

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Views::Gameplay;
using namespace Testing;
using Game::Configs::ColorSettings;
using Game::Configs::LoadSettings;
using Game::Controllers::Gameplay::RageController;

namespace {

/// The hero at the origin with mobs of the second colour and gems on the road ahead at the given z;
/// the hero's colour is the first. The magnet point is the hero's body (no offset), pulls from 10 away
/// and collects within 1.
class Rage : public FrameworkTest {
protected:
    Rage()
    {
        // Rage speeds the hero up to 1.5; leaving it drops the speed to 0.5, which eases back to 1
        // over one second.
        settings.HeroSpeedMultiplier = 1.5f;
        settings.SpeedDamping = 0.5f;
        settings.SpeedDampingDuration = 1;
        settings.ExitColorDistance = 5;
        settings.MagnetDistance = {1, 10};
        settings.MagnetLerpSpeed = {0.2f, 0.4f};
        settings.MagnetOffsetZ = 0;
        model.HeroColor = ColorType::First;
        Entity& level = Entity::Create("Level");
        hero = &BuildHero(level, *LoadSettings<ColorSettings>()).hero;
        Entity& rage = level.AddChild("Rage");
        rageView = &rage.Add<RageView>({._windFx = rage.AddChild("Wind").Add<ParticleSystem>()});
    }

    // Call this once in a test and before anything that uses the context or the controller, as
    // both pointers are null until then. The lists are filled before they are bound, so the
    // controller starts with its items in place.
    void Place(std::vector<float> mobsZ, std::vector<float> gemsZ)
    {
        for (float z : mobsZ) {
            MobView& mob = BuildTestMob(Entity::Create("Mob"));
            mob.GetEntity().SetPosition({1, 0, z});
            mob.Initialize(ColorType::Second, Color::Rgb(0xFF0000));
            // This listener counts and leaves the mob as it is, while the gem's listener also
            // collects the gem. That is why a test can expect an exact number of gems but just a
            // minimum of mobs.
            mob.TriggerEnter.AddListener([this](MobView&) { ++mobsCollected; });
            mobs.push_back(&mob);
        }
        for (float z : gemsZ) {
            GemView& gem = BuildTestGem(Entity::Create("Gem"));
            gem.GetEntity().SetPosition({1, 0, z});
            // Must follow SetPosition, so that the stored starting place is the one on the road.
            gem.CacheInitPosition();
            gem.TriggerEnter.AddListener([this](GemView& gem) {
                gem.Collect();
                ++gemsCollected;
            });
            gems.push_back(&gem);
        }
        context = &StartContext([this](TestContext& c) {
            c.BindInstance(*rageView);
            c.BindInstance(*hero);
            c.BindInstance(mobs);
            c.BindInstance(gems);
            c.BindInstance(model);
            c.BindInstance(settings);
            c.BindInstance(colorUtil);
            c.BindController<RageController>();
        });
        rage = &context->Find<RageController>();
    }

    // The first multiplier in the model is the controller's own; at() throws if none was added, so
    // a missing one fails the test instead of reading stray memory.
    float Speed() const { return model.HeroSpeedMultipliers.at(0)->Value; }

    Game::Configs::RageSettings settings;
    // Must stay above colorUtil, which is built from it: members are initialised in the order of
    // their declaration.
    Game::Configs::ColorSettings colors = *LoadSettings<ColorSettings>();
    Game::Models::GameModel model;
    Game::Services::ColorUtil colorUtil{colors};
    HeroView* hero = nullptr;
    RageView* rageView = nullptr;
    std::vector<MobView*> mobs;
    std::vector<GemView*> gems;
    TestContext* context = nullptr;
    RageController* rage = nullptr;
    int mobsCollected = 0;
    int gemsCollected = 0;
};

TEST_F(Rage, AtTheExitOnlyMobsAShortWayAheadTakeTheHerosColour)
{
    struct Case {
        float z;
        ColorType after;
    };
    // The mob must be strictly ahead, so 0 is left out, but the exit distance of 5 itself still
    // counts.
    const std::vector<Case> cases = {{-1, ColorType::Second},
                                     {0, ColorType::Second},
                                     {3, ColorType::First},
                                     {5, ColorType::First},
                                     {6, ColorType::Second}};
    std::vector<float> zs;
    for (const Case& c : cases)
        zs.push_back(c.z);
    Place(zs, {});
    context->DispatchEvent(Events::RageModeEnter);
    for (MobView* mob : mobs)
        EXPECT_EQ(mob->Color(), ColorType::Second) << "rage paints the mobs but keeps their colour type";
    // The magnet pulled one; the exit puts it back before it decides.
    mobs[4]->GetEntity().SetPosition({0, 0, 2});
    // The last mob now stands at 2, which is within 5 and would take the hero's colour. Judged
    // from its own place at 6 it keeps the second colour.
    context->DispatchEvent(Events::RageModeExit);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(mobs[i]->Color(), cases[i].after) << "mob at z " << cases[i].z;
        EXPECT_EQ(mobs[i]->GetEntity().Position().z, cases[i].z);
    }
}

TEST_F(Rage, TheMagnetPullsWhatIsNearAndNeverWhatIsCollectedOrCollapsing)
{
    Place({4, 30, 6}, {5, 3});
    mobs[2]->PlayCollapseAnimation();
    // Collected directly, without the touch, so it does not raise the counter; the single gem
    // counted later is the one from z 5.
    gems[1]->Collect();
    model.IsRageMode = true;
    const Vec3 gemBefore = gems[0]->GetEntity().Position();
    RunFrames(1);
    // One frame covers a fixed fraction of the remaining way. With fractions from 0.2 to 0.4, the
    // gem at z 5 lands between z 4 and z 3.
    const Vec3 expected = Lerp(gemBefore, hero->Position(), rage->PullFraction(0));
    EXPECT_TRUE(IsNear(gems[0]->GetEntity().Position(), expected, 1e-3f));
    EXPECT_LT(mobs[0]->GetEntity().Position().z, 4);
    EXPECT_EQ(mobs[1]->GetEntity().Position().z, 30) << "beyond the magnet's reach";
    EXPECT_EQ(mobs[2]->GetEntity().Position().z, 6) << "collapsing";
    EXPECT_EQ(gems[1]->GetEntity().Position().z, 3) << "collected";

    // Even at the slowest fraction, 0.2, a gem about 5.1 away is within 1 after eight frames, so
    // forty leave ample room.
    RunFrames(40);
    EXPECT_EQ(gemsCollected, 1);
    EXPECT_GE(mobsCollected, 1) << "arriving within the collect distance goes through the touch";
    EXPECT_EQ(mobs[1]->GetEntity().Position().z, 30);
    model.IsRageMode = false;
}

TEST_F(Rage, ThePullFractionBelongsToTheIndexAndLeavesTheSharedRandomAlone)
{
    Place({}, {});
    Random::Reseed(42);
    const float first = Random::Range(0.0f, 1.0f);
    // Puts the shared generator back to the state before the first draw. If PullFraction drew from
    // it, the last line would get a later number than the first.
    Random::Reseed(42);
    std::set<float> seen;
    for (int i = 0; i < 8; ++i) {
        const float f = rage->PullFraction(i);
        EXPECT_GE(f, 0.2f);
        EXPECT_LE(f, 0.4f);
        EXPECT_EQ(f, rage->PullFraction(i)) << "index " << i;
        seen.insert(f);
    }
    // Five different values among eight are enough, so a chance match between two indices does not
    // fail the test.
    EXPECT_GT(seen.size(), 4u) << "items pull at different paces";
    EXPECT_EQ(Random::Range(0.0f, 1.0f), first);
}

TEST_F(Rage, SpeedsTheHeroUpThenEasesBackFromASlowDownAndARestartEndsIt)
{
    Place({}, {});
    EXPECT_EQ(Speed(), 1);
    context->DispatchEvent(Events::RageModeEnter);
    EXPECT_EQ(Speed(), 1.5f);
    context->DispatchEvent(Events::RageModeExit);
    EXPECT_NEAR(Speed(), 0.5f, 0.02f) << "from the slow-down";
    // Partway through the easing the speed lies between 0.5 and 1, so the bounds show that it
    // climbs gradually.
    RunFrames(30);
    EXPECT_GT(Speed(), 0.6f);
    EXPECT_LT(Speed(), 0.9f);
    context->DispatchEvent(Events::RageModeEnter);
    // Runs on long enough for a leftover easing to overwrite the 1.5.
    RunFrames(60);
    EXPECT_EQ(Speed(), 1.5f) << "a new rage during the easing ends the easing";
    context->DispatchEvent(Events::RageModeExit);
    // The restart comes right after the exit, while the easing has barely begun, so the speed must
    // jump to 1 and stay there.
    context->DispatchEvent(LevelEvents::Restart);
    EXPECT_EQ(Speed(), 1);
    RunFrames(90);
    EXPECT_EQ(Speed(), 1) << "the easing stopped with the restart";
}

} // namespace
