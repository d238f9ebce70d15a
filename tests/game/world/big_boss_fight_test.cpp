/*
 * Plays the big boss fight frame by frame against real controllers, which talk through events and
 * a shared GameModel. The fixture builds the hero, boss and target, Start binds the controllers
 * and announces the level, and StartFight begins the exchange of blows. Tests then send swipes and
 * taps as a player would and follow the fight through the lines Referee writes in the journal. One
 * derived fixture adds the tutorial and watches the global time scale; the other plays whole
 * fights with the shipped settings.
 */
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/entity.h"
#include "engine/storage/preferences.h"
#include "framework/framework_test.h"
#include "game/data/animation_settings.h"
#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "game/world/big_boss/big_boss_controller.h"
#include "game/world/big_boss/big_boss_layout.h"
#include "game/world/big_boss/big_boss_tutorial_controller.h"
#include "game/world/big_boss/hero_big_boss_fighting_controller.h"
#include "game/world/hats/toy_hats.h"
#include "game/world/hero/hero_layout.h"

#include <algorithm>

using namespace Engine;
using namespace Game::Constants;
using namespace Testing;
using Game::Configs::AnimationSettings;
using Game::Configs::BigBossFightingSettings;
using Game::Configs::ColorSettings;
using Game::Configs::LoadSettings;
using Game::Configs::UpgradeSettings;
using Game::Controllers::Gameplay::BigBossController;
using Game::Controllers::Gameplay::BigBossTutorialController;
using Game::Controllers::Gameplay::HeroBigBossFightingController;
using Game::DataTypes::Trigger;
using Game::Models::GameModel;
using Game::Services::UpgradeUtil;
using Game::Views::Gameplay::BigBossTargetView;
using Game::Views::Gameplay::BigBossView;
using Game::Views::Gameplay::HeroView;

namespace {

/// The health bookkeeping as the fight bars keep it, ahead of the fight's controllers, and a line in
/// the journal for each event of the fight.
class Referee : public Corvix::Essence::Controller {
public:
    // The note lambda is copied into each listener but holds the journal by reference, so the
    // journal must outlive this controller. The damage is read through this at each punch, which
    // lets a test change it after Start. Health goes down before the line is noted, so whoever
    // sees the line also sees the new health.
    Referee(Journal& journal, GameModel& model)
    {
        const auto note = [&journal](std::string line) { journal.Note(std::move(line)); };
        AddListener(Events::HeroPunch, [note, &model, this] {
            model.BossHealth -= heroDamage;
            note("hero punch");
        });
        AddListener(BigBossEvents::Punch, [note, &model, this] {
            model.HeroHealth -= bossDamage;
            note("boss punch");
        });
        AddListener(BigBossEvents::Attack, [note] { note("attack"); });
        AddListener(BigBossEvents::Missed, [note] { note("missed"); });
        AddListener(BigBossEvents::Tired, [note] { note("tired"); });
        AddListener(BigBossEvents::Rage, [note] { note("rage"); });
        AddListener(BigBossEvents::Beaten, [note] { note("beaten"); });
        AddListener(BigBossEvents::Defeated, [note] { note("defeated"); });
        AddListener(BigBossEvents::Victory, [note] { note("victory"); });
        AddListener(BigBossEvents::Fall, [note] { note("fall"); });
        AddListener(Events::HeroBigFatality, [note] { note("finishing blow"); });
        AddListener(Events::LevelFailed, [note](FailType) { note("failed"); });
        AddListener(LevelEvents::Completed, [note] { note("completed"); });
    }

    // Damage is a share of a full health of 1: at 0.3 the fourth punch empties the boss.
    float heroDamage = 0.3f;
    float bossDamage = 0.1f;
};

class BigBossFight : public FrameworkTest {
protected:
    // Starts from the loaded settings and overwrites the ones the tests count on, so their numbers
    // hold whatever is shipped. Values left alone, such as DodgeDuration, keep the loaded figure,
    // and tests must refer to them by name.
    BigBossFight()
    {
        settings = *LoadSettings<BigBossFightingSettings>();
        // The misses that tire the boss: Min in the first round, Max in the next, then Min again.
        settings.BossMaxPunches = {2, 3};
        // Must stay below DodgeDistance: a hero who has moved 55 degrees is outside the 25 that a
        // punch reaches.
        settings.DamageAngleDelta = 25;
        settings.DodgeDistance = 55;
        settings.BossOffsetZ = 5;
        settings.BossTiredDuration = 2;
        settings.HeroMaxAttackDelay = 1.5f;
        settings.LevelCompletedDelay = 0.5f;
        settings.LevelFailedDelay = 0.5f;
        settings.SlowMotionDelay = 0.2f;
        settings.SlowMotionFadeInTime = 0.2f;
        settings.SlowMotionDuration = 0.3f;
        settings.SlowMotionFadeOutTime = 0.4f;
        settings.SlowMotionTimeScale = 0.25f;
        // Steps of 0.5 with a multiplier of 1 at level 0: 1 × 5 / 4 / 0.5 is 2.5 steps, which rounds to 2.
        upgrades.MultiplierBase = 1;
        upgrades.MultiplierIncrementValue = 0.5f;
        upgrades.MultiplierIncrementSteps = 1;
        settings.MaxMultiplier = 5;
        settings.HeroMaxPunches = 4;
        settings.StartMultiplier = 1;
        model.LevelType = LevelType::BigBoss;
        model.Level = settings.FirstBigBossLevel;
        model.BossPosition = {0, 0, 20};
        model.HeroHealth = 1;
        model.BossHealth = 1;
        // The hats have to be registered before Start sends Loaded, which is when the boss puts
        // one on.
        Game::Views::Gameplay::RegisterToyHats(settings.HatsPath);

        Entity& level = Entity::Create("Level");
        hero = &Game::Views::Gameplay::BuildHero(level, *LoadSettings<ColorSettings>()).hero;
        // Puts the hero at z 15, which is 5 in front of the boss at 20. On the circle round the
        // boss that is angle 180, the starting angle the dodge tests expect.
        hero->GetEntity().SetLocalPosition(model.BossPosition - Vec3(0, 0, settings.BossOffsetZ));
        boss = &Game::Views::Gameplay::BuildBigBoss(level.AddChild("BigBoss", model.BossPosition));
        target = &Game::Views::Gameplay::BuildBigBossTarget(level.AddChild("Target"), settings.BossOffsetZ);
        // What the hero's run controller registers.
        hero->InitAnimations(LoadSettings<AnimationSettings>()->HeroAnimationData());
        // Each of these clips leads back to the Attack pose.
        for (const Trigger clip : {Trigger::PunchLeft, Trigger::PunchRight, Trigger::Fatality, Trigger::Hurt,
                                   Trigger::Retreat, Trigger::DodgeLeft, Trigger::DodgeRight})
            hero->AddAnimationTransition(clip, Trigger::Attack);
    }

    /// The fight's controllers in the level loop's order, after the health bookkeeping.
    void Start(bool withTutorial)
    {
        context = &StartContext([this, withTutorial](TestContext& context) {
            context.BindInstance(*boss);
            context.BindInstance(*target);
            context.BindInstance(*hero);
            context.BindInstance(model);
            context.BindInstance(settings);
            context.BindInstance(*LoadSettings<AnimationSettings>());
            context.BindInstance(upgradeUtil);
            // Referee comes first so that health is already lowered when the fight's controllers
            // hear the same punch. Bound later, it would leave them judging by the health from
            // before the blow.
            context.BindController<Referee>();
            context.BindController<BigBossController>();
            // Optional because the tutorial stops time at its prompts, and a plain fight test that
            // never answers them would stand still.
            if (withTutorial)
                context.BindController<BigBossTutorialController>();
            context.BindController<HeroBigBossFightingController>();
        });
        referee = &context->Find<Referee>();
        heroFight = &context->Find<HeroBigBossFightingController>();
        bossFight = &context->Find<BigBossController>();
        // Sent last, when every controller is bound and listening.
        Send(LevelEvents::Loaded);
    }

    // The payload types are deduced from the key alone; type_identity_t keeps the values out of
    // deduction, so an argument may convert to the type the event declares.
    template <class... Payload>
    void Send(const Corvix::Essence::CorvixEvent<Payload...>& key,
              const std::type_identity_t<Payload>&... value)
    {
        context->Root().DispatchEvent(key, value...);
    }

    /// The hero's run controller, done walking up.
    void StartFight()
    {
        // The state is set before the event so that listeners find a hero who is ready to fight.
        model.HeroState = HeroState::Attack;
        Send(Events::StartFighting);
    }

    /// Frames until the line is heard; everything heard up to it.
    Texts Until(const std::string& line, float seconds = 10)
    {
        // Taking the journal empties it, so a line is reported once and a second call waits for a
        // new one. Lines noted before the call but not yet taken count as heard, and so do lines
        // that follow the wanted one in the same batch. On a timeout the test is marked failed but
        // goes on.
        Texts heard;
        const bool found = RunUntil(
            [&] {
                for (std::string& taken : journal.Take())
                    heard.push_back(std::move(taken));
                return std::ranges::find(heard, line) != heard.end();
            },
            seconds);
        EXPECT_TRUE(found) << "never heard " << line;
        return heard;
    }

    /// Dodges each punch as it winds up, turning the way given, until the boss tires; the misses.
    int DodgeUntilTired(Direction direction = Direction::Left)
    {
        // The swipe turns the hero's state from Attack to Dodge at once, so the condition sends
        // one swipe for each wind-up rather than one every frame.
        int misses = 0;
        const bool tired = RunUntil([&] {
            if (model.BigBossState == BigBossState::Punch && model.HeroState == HeroState::Attack &&
                target->IsShowed())
                Send(Events::Swipe, direction);
            // Misses are counted before looking for the tired line, because the miss that tires
            // the boss can arrive in the same batch.
            const Texts heard = journal.Take();
            misses += static_cast<int>(std::ranges::count(heard, "missed"));
            return std::ranges::find(heard, "tired") != heard.end();
        });
        EXPECT_TRUE(tired);
        return misses;
    }

    /// Taps whenever the hero can punch, until the line is heard.
    Texts TapUntil(const std::string& line)
    {
        // Waits for the Attack state before each tap, so a tap starts a punch instead of being
        // kept for later.
        Texts heard;
        const bool found = RunUntil([&] {
            if (model.HeroState == HeroState::Attack)
                Send(Events::TouchBegan, Vec3{});
            for (std::string& taken : journal.Take())
                heard.push_back(std::move(taken));
            return std::ranges::find(heard, line) != heard.end();
        });
        EXPECT_TRUE(found) << "never heard " << line;
        return heard;
    }

    BigBossFightingSettings settings;
    UpgradeSettings upgrades;
    GameModel model;
    // Built before the constructor body fills in upgrades; this works because the service reads
    // the settings at each call.
    UpgradeUtil upgradeUtil{upgrades};
    HeroView* hero = nullptr;
    BigBossView* boss = nullptr;
    BigBossTargetView* target = nullptr;
    // This and the pointers below are null until Start has run, so Send must not be called before
    // it.
    TestContext* context = nullptr;
    Referee* referee = nullptr;
    HeroBigBossFightingController* heroFight = nullptr;
    BigBossController* bossFight = nullptr;
};

TEST_F(BigBossFight, ASwipeDodgesOnlyWhileTheBossWindsUpAndTheHeroStandsReady)
{
    Start(false);
    struct Case {
        BigBossState boss;
        HeroState hero;
        Direction direction;
        // Where the hero should end up on the circle, in degrees: 180 if the swipe is ignored, 180
        // + 55 = 235 after a left dodge, 180 − 55 = 125 after a right one.
        float angle;
    };
    // Left as the player sees it turns the hero one way round the boss, right the other.
    for (const auto [bossState, heroState, direction, angle] :
         {Case{BigBossState::Punch, HeroState::Attack, Direction::Left, 180 + 55},
          {BigBossState::Punch, HeroState::Attack, Direction::Right, 180 - 55},
          {BigBossState::Punch, HeroState::Attack, Direction::Up, 180},
          {BigBossState::Punch, HeroState::Attack, Direction::Unknown, 180},
          {BigBossState::Tired, HeroState::Attack, Direction::Left, 180},
          {BigBossState::Beaten, HeroState::Attack, Direction::Left, 180},
          {BigBossState::Rage, HeroState::Attack, Direction::Left, 180},
          {BigBossState::Punch, HeroState::Punch, Direction::Left, 180},
          {BigBossState::Punch, HeroState::Hurt, Direction::Left, 180},
          {BigBossState::Punch, HeroState::Dodge, Direction::Left, 180}}) {
        // The restart brings the hero back to 180, so no case inherits the last one's dodge. The
        // states are written after it, or the restart could replace them.
        Send(LevelEvents::Restart);
        model.BigBossState = bossState;
        model.HeroState = heroState;
        Send(Events::Swipe, direction);
        // The extra 0.1 seconds lets the dodge finish before the angle is read.
        RunSeconds(settings.DodgeDuration + 0.1f);
        EXPECT_NEAR(heroFight->CurrentAngle(), angle, 1e-3f)
            << static_cast<int>(bossState) << " " << static_cast<int>(heroState) << " "
            << static_cast<int>(direction);
    }
    // After a dodge the hero stands on the circle round the boss, facing it, and the cameras follow.
    const Vec3 expected =
        model.BossPosition + AngleAxis(180 - 55, {0, 1, 0}) * Vec3(0, 0, settings.BossOffsetZ);
    Send(LevelEvents::Restart);
    model.BigBossState = BigBossState::Punch;
    model.HeroState = HeroState::Attack;
    Send(Events::Swipe, Direction::Right);
    RunSeconds(settings.DodgeDuration + 0.1f);
    // At 125 degrees and radius 5 the hero is about 4.10 to the side and 2.87 in front of the
    // boss, near (4.10, 0, 17.13).
    EXPECT_TRUE(IsNear(hero->Position(), expected, 1e-3f));
    EXPECT_TRUE(IsNear(model.HeroPosition, expected, 1e-3f));
    // Looking back at the boss from 125 degrees is a yaw of 305.
    EXPECT_NEAR(ToEuler(model.CameraPointerRotation).y, Repeat(180 - 55 + 180, 360), 1e-2f);
    EXPECT_EQ(model.HeroState, HeroState::Attack);
}

TEST_F(BigBossFight, MissesTireTheBossMinThenMaxAndLandedPunchesNeverCount)
{
    Start(false);
    StartFight();
    // Standing still, every punch lands and the boss never tires.
    Texts heard = Until("boss punch");
    // This holds only what was heard since the first punch, so it covers one full cycle without a
    // dodge.
    heard = Until("boss punch");
    EXPECT_EQ(std::ranges::count(heard, "missed"), 0);
    EXPECT_EQ(model.BigBossState, BigBossState::Punch);
    EXPECT_TRUE(std::ranges::find(heard, "tired") == heard.end());

    // Dodging: Min, then (after the rage) Max, then Min again.
    EXPECT_EQ(DodgeUntilTired(), 2);
    EXPECT_TRUE(boss->AreStarsShowed());
    // Rage ends the tired spell, and the stars must go with it before the next count of misses
    // starts.
    Until("rage");
    EXPECT_FALSE(boss->AreStarsShowed());
    EXPECT_EQ(DodgeUntilTired(Direction::Right), 3);
    Until("rage");
    EXPECT_EQ(DodgeUntilTired(), 2);

    // The tutorial always asks for Min.
    Send(LevelEvents::Restart);
    // No tutorial controller is bound here, so the flag is set by hand. The second restart begins
    // a round with the flag already on.
    model.IsBigBossTutorial = true;
    Send(LevelEvents::Restart);
    StartFight();
    EXPECT_EQ(DodgeUntilTired(), 2);
    Until("rage");
    // Outside the tutorial this second round would take Max, which is 3.
    EXPECT_EQ(DodgeUntilTired(), 2);
}

TEST_F(BigBossFight, ATapDuringThePunchAttacksOnceTheBossTiresIfStillRecent)
{
    struct Case {
        float maxDelay;
        bool punches;
    };
    Start(false);
    // One dodged punch is enough to tire the boss, so the time from tap to tired is short: within
    // 1.5 seconds but longer than 0.1.
    settings.BossMaxPunches = {1, 1};
    for (const auto [maxDelay, punches] : {Case{1.5f, true}, {0.1f, false}}) {
        settings.HeroMaxAttackDelay = maxDelay;
        Send(LevelEvents::Restart);
        StartFight();
        Until("attack");
        Send(Events::Swipe, Direction::Left);
        // Dodging, the hero cannot punch: the tap is kept.
        RunFrames(2);
        // The tap leaves the hero dodging; only its time matters until the boss tires.
        Send(Events::TouchBegan, Vec3{});
        EXPECT_EQ(model.HeroState, HeroState::Dodge);
        Until("tired");
        // Gives the controllers two frames to act on a kept tap.
        RunFrames(2);
        EXPECT_EQ(model.HeroState == HeroState::Punch, punches) << maxDelay;
        // A tap once tired punches at once, whatever the delay.
        if (!punches) {
            Send(Events::TouchBegan, Vec3{});
            EXPECT_EQ(model.HeroState, HeroState::Punch);
        }
    }
}

// The multiplier climbs from 1 to 5 in the four steps that HeroMaxPunches allows: the punch that
// beats the boss, two taps on the beaten boss and the finishing blow.
TEST_F(BigBossFight, PunchesOnTheBeatenBossRaiseTheMultiplierUntilTheFinishingBlowWins)
{
    Start(false);
    // Health goes 1, 0.6, 0.2 and then below 0, so the third punch beats the boss.
    referee->heroDamage = 0.4f;
    StartFight();
    EXPECT_EQ(heroFight->MultiplierIncrementStep(), 1.0f) << "2.5 steps of 0.5 round to 2";
    EXPECT_EQ(model.ActiveMultiplier, 1.0f);
    DodgeUntilTired();
    // Three punches of 0.4: the third leaves the boss without health.
    Texts heard = TapUntil("beaten");
    EXPECT_EQ(std::ranges::count(heard, "hero punch"), 3);
    EXPECT_EQ(model.BigBossState, BigBossState::Beaten);
    EXPECT_EQ(model.ActiveMultiplier, 2.0f) << "the beating punch lands on a beaten boss";
    // Waiting alone must not raise the multiplier.
    RunSeconds(0.5f);
    EXPECT_EQ(model.ActiveMultiplier, 2.0f);
    // Before the finish-him bar has run out, taps punch; each adds a step.
    for (int i = 0; i < 2; ++i) {
        // The hero has to be back from the last punch, or the tap would not start a new one.
        ASSERT_TRUE(RunUntil([this] { return model.HeroState == HeroState::Attack; }));
        Send(Events::TouchBegan, Vec3{});
        EXPECT_EQ(model.HeroState, HeroState::Punch);
        // Waits for the blow to land, as the multiplier is compared after both punches have
        // counted.
        Until("hero punch");
    }
    EXPECT_EQ(model.ActiveMultiplier, 4.0f);
    ASSERT_TRUE(RunUntil([this] { return model.HeroState == HeroState::Attack; }));
    // Stands for the finish-him bar having run out, which turns the next tap from a punch into the
    // finishing blow.
    model.IsTimeout = true;
    Send(Events::TouchBegan, Vec3{});
    EXPECT_EQ(model.HeroState, HeroState::Fatality);
    // Completion is the last event, so everything the win sets off is in the lines heard up to it.
    heard = Until("completed");
    EXPECT_EQ(model.ActiveMultiplier, 5.0f) << "the finishing blow adds one more step";
    EXPECT_EQ(model.BigBossState, BigBossState::Defeated);
    for (const char* line : {"finishing blow", "defeated", "fall"})
        EXPECT_TRUE(std::ranges::find(heard, line) != heard.end()) << line;
}

TEST_F(BigBossFight, AHeroWithoutHealthFallsAndTheLevelFails)
{
    Start(false);
    // The first punch leaves 0.4 and only hurts; the second takes health below 0 and ends the
    // fight.
    referee->bossDamage = 0.6f;
    StartFight();
    Until("boss punch");
    EXPECT_EQ(model.HeroState, HeroState::Hurt);
    const Texts heard = Until("failed");
    EXPECT_TRUE(std::ranges::find(heard, "victory") != heard.end());
    EXPECT_EQ(model.HeroState, HeroState::Fall);
    EXPECT_EQ(model.BigBossState, BigBossState::Victory);
}

TEST_F(BigBossFight, EachBigBossLevelWearsTheNextHatInTurn)
{
    // Level 5 is half a step and rounds to 0, level 7 is 1.5 and rounds to 2, and level 10 is 3,
    // which wraps to 0. Level 3, before the first boss, is −0.5 and also gives the first hat.
    settings.FirstBigBossLevel = 4;
    settings.LevelsBetweenBigBoss = 2;
    settings.Hats = {"TopHat", "PartyHat", "Beanie"};
    Start(false);
    struct Case {
        int level;
        const char* hat;
    };
    // (level − 4) / 2 rounds halves to even, and the index wraps round the list.
    for (const auto [level, hat] : {Case{4, "TopHat"},
                                    {3, "TopHat"},
                                    {5, "TopHat"},
                                    {6, "PartyHat"},
                                    {7, "Beanie"},
                                    {8, "Beanie"},
                                    {10, "TopHat"},
                                    {12, "PartyHat"}}) {
        // The hat is chosen when Loaded arrives, so the level must be set first.
        model.Level = level;
        Send(LevelEvents::Loaded);
        // Stops the test here if there is no hat, since the next line dereferences it.
        ASSERT_TRUE(boss->ActiveSkin()) << level;
        EXPECT_EQ(boss->ActiveSkin()->Name(), hat) << level;
    }
    EXPECT_FALSE(boss->ActiveSkin()->FindAllInChildren<MeshRenderer>().empty()) << "a hat is drawn";
    // A restart keeps the hat.
    Send(LevelEvents::Restart);
    // The last level loaded was 12, the fourth step, and 4 wraps to index 1.
    EXPECT_EQ(boss->ActiveSkin()->Name(), "PartyHat");
}

/// The tutorial's freezes, heard from the fight's events as the tests send them.
class BigBossTutorial : public BigBossFight {
protected:
    // The time scale is global, so it is put back to 1 in case an earlier test left it slowed.
    void SetUp() override
    {
        Start(true);
        tutorial = &context->Find<BigBossTutorialController>();
        Time::SetScale(1);
    }

    /// Runs until the time scale has come to rest at 0 or 1.
    float Settle()
    {
        // Longer than all the slow-motion times of the fixture together, 0.2 + 0.2 + 0.3 + 0.4 =
        // 1.1. A thaw begins at scale 0, so it can only finish if it runs on unscaled time.
        RunSeconds(1.5f);
        return Time::Scale();
    }

    BigBossTutorialController* tutorial = nullptr;
};

// The fight itself is never started here: the test sends the boss's events by hand and sets the
// states a dodge needs. Swipes only thaw; it is the Missed event that moves the tutorial from one
// attack step to the next.
TEST_F(BigBossTutorial, FreezesAtEachPromptAndThawsOnlyOnTheAskedSwipe)
{
    ASSERT_TRUE(model.IsBigBossTutorial);
    EXPECT_EQ(model.BigBossTutorialStep, BigBossTutorialStep::FirstAttack);
    Send(BigBossEvents::Attack);
    EXPECT_EQ(Settle(), 0);
    // The wrong way round neither thaws nor dodges.
    model.BigBossState = BigBossState::Punch;
    model.HeroState = HeroState::Attack;
    Send(Events::Swipe, Direction::Left);
    EXPECT_EQ(Settle(), 0);
    EXPECT_EQ(model.HeroState, HeroState::Attack);
    Send(Events::Swipe, Direction::Right);
    EXPECT_EQ(model.HeroState, HeroState::Dodge) << "the same swipe dodges";
    EXPECT_EQ(Settle(), 1);

    // The dodge has worked, so the tutorial goes on to the second attack, which asks for the
    // opposite direction.
    Send(BigBossEvents::Missed);
    EXPECT_EQ(model.BigBossTutorialStep, BigBossTutorialStep::SecondAttack);
    Send(BigBossEvents::Attack);
    EXPECT_EQ(Settle(), 0);
    Send(Events::Swipe, Direction::Right);
    EXPECT_EQ(Settle(), 0);
    Send(Events::Swipe, Direction::Left);
    EXPECT_EQ(Settle(), 1);

    Send(BigBossEvents::Missed);
    EXPECT_EQ(model.BigBossTutorialStep, BigBossTutorialStep::FirstTiring);
    Send(BigBossEvents::Tired);
    EXPECT_EQ(Settle(), 0);
    Send(Events::Swipe, Direction::Left);
    EXPECT_EQ(Settle(), 0) << "no swipe thaws the tiring";
    // The tiring step asks for a tap, which both ends the tutorial and lets time run again.
    Send(Events::TouchBegan, Vec3{});
    EXPECT_EQ(model.BigBossTutorialStep, BigBossTutorialStep::None);
    EXPECT_EQ(Settle(), 1);
    Send(BigBossEvents::Attack);
    EXPECT_EQ(Settle(), 1) << "the tutorial has nothing more to ask";
}

TEST_F(BigBossTutorial, AnAskedSwipeDuringTheFreezesDelayThawsFromStill)
{
    Send(BigBossEvents::Attack);
    // Half of the 0.2 second delay: the freeze is on its way but the scale has not moved yet.
    RunSeconds(settings.SlowMotionDelay / 2);
    EXPECT_EQ(Time::Scale(), 1);
    Send(Events::Swipe, Direction::Right);
    RunFrames(1);
    // The thaw climbs from 0 instead of carrying on from 1, so the scale drops for a moment.
    EXPECT_LT(Time::Scale(), 0.1f);
    EXPECT_EQ(Settle(), 1);
    // A second wait catches a delayed freeze that was left running behind the thaw.
    EXPECT_EQ(Settle(), 1) << "the stopped freeze does not come back";
}

TEST_F(BigBossTutorial, ASwipeBeforeAnyFreezeLeavesTheTimeScaleAlone)
{
    // Steering on the road to the boss, and between the two prompts.
    for (const auto [step, direction] : {std::pair{BigBossTutorialStep::FirstAttack, Direction::Right},
                                         {BigBossTutorialStep::SecondAttack, Direction::Left}}) {
        model.BigBossTutorialStep = step;
        Send(Events::Swipe, direction);
        // Looks at every frame because a mistaken thaw would dip towards 0 and be back at 1 by the
        // time Settle returned.
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames(1);
            ASSERT_EQ(Time::Scale(), 1) << "frame " << frame;
        }
    }
}

TEST_F(BigBossTutorial, ATapInTheTiringStepThawsEvenBeforeTheBossHasTired)
{
    // Two misses pass both attack steps without any freeze.
    Send(BigBossEvents::Missed);
    Send(BigBossEvents::Missed);
    ASSERT_EQ(model.BigBossTutorialStep, BigBossTutorialStep::FirstTiring);
    Send(Events::TouchBegan, Vec3{});
    EXPECT_EQ(model.BigBossTutorialStep, BigBossTutorialStep::None);
    RunFrames(1);
    EXPECT_LT(Time::Scale(), 0.1f) << "a thaw starts from still";
    EXPECT_EQ(Settle(), 1);
    // The step is None by now, so the boss tiring later must not stop time.
    Send(BigBossEvents::Tired);
    EXPECT_EQ(Settle(), 1);
}

TEST_F(BigBossTutorial, ARestartStartsOverUntilABigBossHasBeenDefeated)
{
    Send(BigBossEvents::Missed);
    Send(BigBossEvents::Attack);
    // Past the 0.2 second delay and halfway through the 0.2 second fade, so the restart interrupts
    // a freeze in progress.
    RunSeconds(0.3f);
    Send(LevelEvents::Restart);
    EXPECT_EQ(model.BigBossTutorialStep, BigBossTutorialStep::FirstAttack);
    // The slow-motion controller sets 1 on a restart; the stopped freeze writes no more.
    Time::SetScale(1);
    EXPECT_EQ(Settle(), 1);

    // The win is stored in the preferences as well as in the model, which is why the restart below
    // does not bring the tutorial back.
    Send(BigBossEvents::Defeated);
    EXPECT_FALSE(model.IsBigBossTutorial);
    EXPECT_EQ(Preferences::GetInt(BigBossTutorialController::TutorialCompletedKey), 1);
    Send(LevelEvents::Restart);
    EXPECT_FALSE(model.IsBigBossTutorial);
    EXPECT_EQ(model.BigBossTutorialStep, BigBossTutorialStep::None);
    Send(BigBossEvents::Attack);
    EXPECT_EQ(Settle(), 1);
}

} // namespace

/// The shipped values, with the fight bars' damage: a player who answers the tutorial and then only
/// taps loses, one who also dodges every punch wins, in and out of the tutorial.
class ShippedBigBossFight : public BigBossFight {
protected:
    void SetUp() override
    {
        // Replaces the numbers the base constructor set with the loaded ones; the upgrade settings
        // stay as the base fixture made them.
        settings = *LoadSettings<BigBossFightingSettings>();
        settings.FirstBigBossLevel = model.Level;
        Start(true);
    }

    /// Plays until the boss is beaten or the hero has fallen; whether the boss was beaten.
    bool Play(bool dodges)
    {
        // The tutorial takes the range ends that favour the player, the hero's largest damage and
        // the boss's smallest. Outside it the ends are swapped, which is the hardest fight the
        // ranges allow.
        const bool isTutorial = model.IsBigBossTutorial;
        referee->heroDamage = isTutorial ? settings.HeroDamage.Max : settings.HeroDamage.Min;
        referee->bossDamage = isTutorial ? settings.BossDamage.Min : settings.BossDamage.Max;
        StartFight();
        int dodge = 0;
        bool beaten = false, failed = false;
        const bool ended = RunUntil(
            [&] {
                const bool isAsking = model.BigBossTutorialStep != BigBossTutorialStep::None;
                // During a prompt the player acts only once time has fully stopped, so the
                // tutorial really gets to freeze.
                const bool isStill = Time::Scale() == 0;
                // Out of the way of a punch that faces the hero, once.
                const float bossYaw = ToEuler(boss->GetEntity().Rotation()).y;
                // After a dodge the hero is out of the punch's reach, so no second swipe is sent
                // until the boss faces the hero again.
                const bool isAimedAt =
                    std::abs(DeltaAngle(heroFight->CurrentAngle(), bossYaw)) <= settings.DamageAngleDelta;
                if (model.BigBossState == BigBossState::Punch && model.HeroState == HeroState::Attack &&
                    isAimedAt && (isAsking ? isStill : dodges)) {
                    const BigBossTutorialStep step = model.BigBossTutorialStep;
                    // A prompt gets the direction it asks for. Free dodges alternate, beginning
                    // with left, and the counter moves only for those because the earlier branches
                    // skip the increment.
                    Send(Events::Swipe, step == BigBossTutorialStep::FirstAttack    ? Direction::Right
                                        : step == BigBossTutorialStep::SecondAttack ? Direction::Left
                                        : ++dodge % 2                               ? Direction::Left
                                                                                    : Direction::Right);
                }
                // Taps when the boss can be hit, and in the tutorial's tiring step only after the
                // freeze, as that tap is the answer to the prompt.
                if ((model.BigBossState == BigBossState::Tired ||
                     model.BigBossState == BigBossState::Beaten) &&
                    model.HeroState == HeroState::Attack && (!isAsking || isStill))
                    Send(Events::TouchBegan, Vec3{});
                const Texts heard = journal.Take();
                beaten |= std::ranges::find(heard, "beaten") != heard.end();
                failed |= std::ranges::find(heard, "failed") != heard.end();
                return beaten || failed;
            },
            180);
        EXPECT_TRUE(ended);
        // The fight can end while time is slowed, and the next round must start at normal speed.
        Time::SetScale(1);
        return beaten;
    }
};

TEST_F(ShippedBigBossFight, ADodgingPlayerBeatsTheBigBossAndOneWhoDoesNotLoses)
{
    struct Case {
        bool isTutorial;
        bool dodges;
        bool wins;
    };
    // The tutorial cases come first, since the stored completion turns the tutorial off for good.
    // The first win does not store it: Play returns at beaten, before the boss is defeated.
    for (const auto [isTutorial, dodges, wins] :
         {Case{true, true, true}, {true, false, false}, {false, true, true}, {false, false, false}}) {
        // Written before the restart, which is where the tutorial decides whether to run.
        if (!isTutorial)
            Preferences::SetInt(BigBossTutorialController::TutorialCompletedKey, 1);
        Send(LevelEvents::Restart);
        // Referee only takes health away, so both fighters are filled up by hand for each case.
        model.HeroHealth = model.BossHealth = 1;
        model.IsTimeout = false;
        ASSERT_EQ(model.IsBigBossTutorial, isTutorial);
        EXPECT_EQ(Play(dodges), wins) << "tutorial " << isTutorial << ", dodges " << dodges;
    }
}
