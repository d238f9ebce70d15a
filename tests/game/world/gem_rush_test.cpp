/*
 * Plays out the fight at the chest that closes a gem-rush level, from the hero's arrival to the
 * completed event. The fixture builds hero and chest as entities, binds them with a model and
 * settings into a context, and lets the two controllers under test talk through events sent from
 * its root. A third controller writes those events into the journal, in the order heard. Tests
 * drive the fight by writing the model's state and sending taps, then compare the journal, the
 * model and the playing clip.
 */
#include "engine/animation/animation_player.h"
#include "engine/scene/entity.h"
#include "framework/framework_test.h"
#include "game/data/animation_settings.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "game/world/chest/chest_controller.h"
#include "game/world/chest/chest_layout.h"
#include "game/world/chest/hero_gem_rush_controller.h"
#include "game/world/hero/hero_layout.h"

#include <algorithm>

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Views::Gameplay;
using namespace Testing;
using Game::Configs::AnimationSettings;
using Game::Configs::ColorSettings;
using Game::Configs::LoadSettings;
using Game::Controllers::Gameplay::ChestController;
using Game::Controllers::Gameplay::HeroGemRushController;
using Game::DataTypes::Trigger;

namespace {

/// Notes what the chest fight tells the game, a line an event.
class Referee : public Corvix::Essence::Controller {
public:
    explicit Referee(Journal& journal)
    {
        // Each listener copies this lambda, which holds only a reference, so the journal has to
        // outlive the controller.
        const auto note = [&journal](std::string line) { journal.Note(std::move(line)); };
        AddListener(Events::ChestReached, [note] { note("reached"); });
        AddListener(Events::HeroPunch, [note] { note("punch"); });
        AddListener(Events::ChestDamage, [note] { note("damage"); });
        AddListener(Events::CameraShake, [note](float force) { note(fmt::format("shake {}", force)); });
        AddListener(Events::HeroKick, [note] { note("kick"); });
        AddListener(Events::HeroKickCompleted, [note] { note("kicked"); });
        AddListener(Events::ChestOpen, [note] { note("open"); });
        AddListener(Events::GemRushCompleted, [note] { note("gem rush completed"); });
        AddListener(Events::Firework, [note] { note("firework"); });
        AddListener(LevelEvents::Completed, [note] { note("completed"); });
    }
};

/// The hero with its clips and the chest 6 ahead, both controllers switched on as on a gem-rush level.
class ChestFight : public FrameworkTest {
protected:
    ChestFight()
    {
        settings.PunchCameraShake = 0.4f;
        settings.HeroRotationTime = 0.5f;
        settings.CompleteDelay = 0.8f;
        settings.OpenEffectDelay = 0.6f;
        Entity& level = Entity::Create("Level");
        hero = &BuildHero(level, *LoadSettings<ColorSettings>()).hero;
        chest = &BuildChest(level.AddChild("Chest", {0, 0, 6}));
        hero->InitAnimations(LoadSettings<AnimationSettings>()->HeroAnimationData());
        for (const Trigger clip : {Trigger::PunchLeft, Trigger::PunchRight})
            hero->AddAnimationTransition(clip, Trigger::Attack);
        context = &StartContext([this](TestContext& c) {
            c.BindInstance(*chest);
            c.BindInstance(*hero);
            c.BindInstance(model);
            c.BindInstance(settings);
            c.BindController<ChestController>();
            c.BindController<HeroGemRushController>();
            c.BindController<Referee>();
        });
        // Sent last, when the controllers are bound and can hear it; the chest's position in the
        // model is expected right after this, before a frame has run.
        context->Root().DispatchEvent(LevelEvents::Loaded);
    }

    void Tap() { context->Root().DispatchEvent(Events::TouchBegan, Vec3{}); }

    /// The hero stands ready at the chest, as its run controller leaves it.
    void Stand()
    {
        // No run controller is bound here, so the state and the clip are set by hand. Taking the
        // journal drops what came before, so a test then reads the fight alone.
        model.HeroState = HeroState::Attack;
        hero->PlayAnimation(Trigger::Attack);
        journal.Take();
    }

    /// The clip the hero plays.
    std::string Clip() const
    {
        const AnimationState* current = hero->GetEntity().Get<AnimationPlayer>()->Current();
        return current ? current->Name() : "";
    }

    /// Punches `count` times, each to its end; the clips in order.
    Texts Punches(int count)
    {
        Texts clips;
        for (int i = 0; i < count; ++i) {
            // The clip is read straight after the tap, so the punch has to start inside the event
            // itself. The wait for the Attack state comes next because a tap during a punch is
            // ignored, and the next pass would then count a punch that never happened.
            Tap();
            clips.push_back(Clip());
            EXPECT_TRUE(RunUntil([this] { return model.HeroState == HeroState::Attack; }));
        }
        return clips;
    }

    Game::Configs::GemRushSettings settings;
    Game::Models::GameModel model;
    HeroView* hero = nullptr;
    ChestView* chest = nullptr;
    TestContext* context = nullptr;
};

TEST_F(ChestFight, TheChestStandsWhereTheBuilderPutItAndTellsWhenTheHeroArrives)
{
    EXPECT_EQ(model.ChestPosition, Vec3(0, 0, 6));
    RunFrames(2);
    EXPECT_EQ(journal.Take(), Texts{});
    // This is 2.4 short of the chest and already counts as arrived. Two frames run but one line is
    // expected: the arrival is told once, not once a frame.
    hero->SetPosition({0, 0, 3.6f});
    RunFrames(2);
    EXPECT_EQ(journal.Take(), Texts{"reached"});
}

TEST_F(ChestFight, ATapBeforeTheHeroStandsAtTheChestDoesNothing)
{
    for (HeroState state : {HeroState::Running, HeroState::Idle, HeroState::Punch, HeroState::Kick}) {
        model.HeroState = state;
        Tap();
        // Half a hundred or so frames would add nothing; these 30 give a delayed answer to the tap
        // time to show itself.
        RunFrames(30);
        EXPECT_EQ(model.HeroState, state);
    }
    EXPECT_EQ(journal.Take(), Texts{});
}

TEST_F(ChestFight, PunchesLandWithAShakeAndAlternateAcrossLevels)
{
    Stand();
    // An odd number of punches ends on the left, so a side that went back to its start on the next
    // level would show up below as a second left.
    EXPECT_EQ(Punches(3), (Texts{"PunchLeft", "PunchRight", "PunchLeft"}));
    const Texts heard = journal.Take();
    EXPECT_EQ(std::ranges::count(heard, "punch"), 3);
    EXPECT_EQ(std::ranges::count(heard, "damage"), 3);
    EXPECT_EQ(std::ranges::count(heard, "shake 0.4"), 3);

    // The next level, and a restart, go on with the right.
    context->Root().DispatchEvent(LevelEvents::Loaded);
    context->Root().DispatchEvent(LevelEvents::Restart);
    Stand();
    EXPECT_EQ(Punches(1), (Texts{"PunchRight"}));
}

TEST_F(ChestFight, TheFirstTapAfterTheTimeoutKicksOnceThePunchHasEnded)
{
    Stand();
    Tap();
    // The time runs out while the punch is still playing. The tap that follows is neither obeyed
    // nor remembered: the journal after the punch holds no kick, and it takes a fresh tap to bring
    // one.
    model.IsTimeout = true;
    Tap();
    EXPECT_EQ(Clip(), "PunchLeft") << "a tap during the punch is ignored";
    ASSERT_TRUE(RunUntil([this] { return model.HeroState == HeroState::Attack; }));
    EXPECT_EQ(journal.Take(), (Texts{"shake 0.4", "damage", "punch"}));
    Tap();
    EXPECT_EQ(model.HeroState, HeroState::Kick);
    // Looks into the journal without taking it, so the whole sequence is still there for the
    // comparison.
    ASSERT_TRUE(RunUntil([this] { return std::ranges::count(journal.lines, "completed") > 0; }, 10));
    // The chest answers inside each event of the hero's, so its own come first in the journal.
    EXPECT_EQ(journal.Take(),
              (Texts{"kick", "open", "kicked", "firework", "gem rush completed", "completed"}));
    // fmod keeps the sign of its first argument, so 360 is added first: a rotation of -180 becomes
    // 180 and passes like +180.
    EXPECT_NEAR(std::fmod(hero->GetRotationY() + 360, 360.0f), 180, 1) << "the hero faces the camera";
    Tap();
    RunFrames(60);
    EXPECT_EQ(std::ranges::count(journal.Take(), "kick"), 0) << "the kick comes once";
}

} // namespace
