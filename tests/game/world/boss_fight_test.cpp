/*
 * Plays whole boss fights with the boss controller and the hero's fighting controller bound into
 * one context, and judges them by the order of events heard. Referee turns each event it listens
 * for into a journal line and also decides when the boss counts as beaten. The fixture builds both
 * views and sends Loaded; a test then calls StartFight, moves the fight on by time, taps or raw
 * events, and takes the lines. Taking empties the shared journal, so each check covers just what
 * happened since the last one. The model is shared too: tests write to it mid-fight and read the
 * controllers' state from it.
 */
#include "engine/core/enum_name.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "framework/framework_test.h"
#include "game/data/animation_settings.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "game/world/boss/boss_controller.h"
#include "game/world/boss/boss_layout.h"
#include "game/world/boss/hero_fighting_controller.h"
#include "game/world/hero/hero_layout.h"

#include <algorithm>

using namespace Engine;
using namespace Game::Constants;
using namespace Testing;
using Game::Configs::AnimationSettings;
using Game::Configs::ColorSettings;
using Game::Configs::CommonSettings;
using Game::Configs::HeroSettings;
using Game::Configs::LoadSettings;
using Game::Configs::ScaleSettings;
using Game::Controllers::Gameplay::BossController;
using Game::Controllers::Gameplay::HeroFightingController;
using Game::DataTypes::Trigger;
using Game::Models::GameModel;
using Game::Services::CharacterScaleUtil;
using Game::Views::Gameplay::BossView;
using Game::Views::Gameplay::BuildBoss;
using Game::Views::Gameplay::HeroView;

namespace {

/// Notes the fight's events, a line each, and keeps the health bookkeeping's verdicts as the test sets
/// them: the boss is beaten after `punchesToBeatBoss` hero punches.
class Referee : public Corvix::Essence::Controller {
public:
    // The listeners keep a reference to the journal and the model, so both must outlive this
    // controller.
    Referee(Journal& journal, GameModel& model)
    {
        const auto note = [&journal](std::string line) { journal.Note(std::move(line)); };
        // The limit is read at every punch, so a test may set it after the context has started.
        // With a limit of 3, the third punch raises the count to 3 and marks the boss beaten.
        // Neither the count nor the flag is put back here, even when a restart comes between
        // fights.
        AddListener(Events::HeroPunch, [note, &model, this] {
            note("hero punch");
            if (++heroPunches >= punchesToBeatBoss)
                model.IsBossBeaten = true;
        });
        AddListener(Events::BossPunch, [note] { note("boss punch"); });
        AddListener(Events::BossCounterAttack, [note] { note("counter-attack"); });
        AddListener(Events::HeroFatality, [note] { note("hero fatality"); });
        AddListener(Events::HeroFatalityCompleted, [note] { note("hero fatality landed"); });
        AddListener(Events::BossFatality, [note] { note("boss fatality"); });
        AddListener(Events::BossFatalityCompleted, [note] { note("boss fatality landed"); });
        AddListener(Events::BossVictory, [note](Entity* boss) { note("boss victory " + boss->Name()); });
        AddListener(Events::LevelFailed, [note](FailType why) { note("failed " + EnumName(why)); });
        AddListener(Events::HeroFall, [note] { note("hero fall"); });
    }

    int heroPunches = 0;
    // High enough to stay out of the way: the longest run of raw punches below is 10 + 6 + 4 + 8 =
    // 28.
    int punchesToBeatBoss = 1000;
};

class BossFight : public FrameworkTest {
protected:
    BossFight()
    {
        // The delays differ by mode so that timing tells which was used; the first attack of a
        // fight also has the high delay of 2 added to the mode's own.
        common.BossHighAttackDelay = 2;
        common.BossMediumAttackDelay = 1.5f;
        common.BossLowAttackDelay = 1;
        common.BossCustomAttackDelay = 1;
        common.LevelFailedDelay = 0.5f;
        scales.ScaleCurve.keys = {{0, 0}, {1, 1}};
        scales.MinScale = 1;
        scales.MaxScale = 2;
        scales.MaxBossScale = 2;
        scales.MaxLevel = 10;
        heroSettings.FallingShakeForce = 2;
        model.Level = 1;
        model.BossLevel = 4;
        model.HeroLevel = 6;

        Entity& level = Entity::Create("Level");
        hero = &Game::Views::Gameplay::BuildHero(level, *LoadSettings<ColorSettings>()).hero;
        boss = &BuildBoss(level.AddChild("Boss", {0, 0, 2}));
        // What the hero's run controller registers.
        hero->InitAnimations(LoadSettings<AnimationSettings>()->HeroAnimationData());
        for (const Trigger clip : {Trigger::PunchLeft, Trigger::PunchRight, Trigger::Fatality, Trigger::Hurt})
            hero->AddAnimationTransition(clip, Trigger::Attack);

        // Referee is bound after both controllers. The beaten-hero test expects the counter-attack
        // line ahead of the line of the punch that provoked it.
        context = &StartContext([this](TestContext& context) {
            context.BindInstance(*boss);
            context.BindInstance(*hero);
            context.BindInstance(model);
            context.BindInstance(common);
            context.BindInstance(heroSettings);
            context.BindInstance(*LoadSettings<AnimationSettings>());
            context.BindInstance(scaleUtil);
            context.BindController<BossController>();
            context.BindController<HeroFightingController>();
            context.BindController<Referee>();
        });
        referee = &context->Find<Referee>();
        Send(LevelEvents::Loaded);
    }

    // The payload types are deduced from the key alone, because type_identity_t keeps the values
    // out of deduction. An int passed to a float event is thus converted instead of failing to
    // compile.
    template <class... Payload>
    void Send(const Corvix::Essence::CorvixEvent<Payload...>& key,
              const std::type_identity_t<Payload>&... value)
    {
        context->Root().DispatchEvent(key, value...);
    }

    /// The hero's controller, done walking up: the stance, then the fight.
    void StartFight(FightingMode mode)
    {
        // The state and the clip are set by hand, as no run controller is bound to bring the hero
        // here. Whatever the start itself notes is thrown away, so a test begins with an empty
        // journal.
        model.FightingMode = mode;
        model.HeroState = HeroState::Attack;
        hero->PlayAnimation(Trigger::Attack);
        Send(Events::StartFighting);
        journal.Take();
    }

    /// Taps whenever the hero stands ready, for the seconds or until the line is heard; what was heard.
    Texts TapFor(float seconds, const std::string& until = {})
    {
        // At most one tap goes out per frame, and just in the Attack state; in any other state the
        // frame simply runs. The search for the line comes after the whole frame's lines are
        // added, so later lines of that frame are returned too. If the line is never heard, the
        // result is all that was heard, without a failure here.
        Texts heard;
        for (float t = 0; t < seconds; t += FrameTime) {
            if (model.HeroState == HeroState::Attack)
                Send(Events::TouchBegan, Vec3{});
            RunFrames(1);
            for (std::string& line : journal.Take())
                heard.push_back(std::move(line));
            if (!until.empty() && std::ranges::find(heard, until) != heard.end())
                break;
        }
        return heard;
    }

    /// Frames until the next event is heard: it, and the scaled seconds that it took.
    std::pair<std::string, double> Next()
    {
        // Only the first line is returned and the rest of that frame's lines are dropped, so
        // events read by successive calls must come in different frames. If nothing is heard in
        // time, the expectation fails and the name is empty, which avoids calling front() on an
        // empty list.
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil([this] { return !journal.lines.empty(); }));
        const Texts heard = journal.Take();
        return {heard.empty() ? "" : heard.front(), Time::Now() - start};
    }

    /// The punches landed before each counter-attack.
    std::vector<int> PunchesBeforeCounterAttacks(int punches)
    {
        // The punch that provokes an answer is counted in its gap, because since goes up before
        // the journal is read. No frames run between punches, so the boss's clock plays no part.
        // Punches after the last answer are not reported.
        std::vector<int> gaps;
        int since = 0;
        for (int i = 0; i < punches; ++i) {
            Send(Events::HeroPunch);
            ++since;
            for (const std::string& line : journal.Take())
                if (line == "counter-attack")
                    gaps.push_back(std::exchange(since, 0));
        }
        return gaps;
    }

    CommonSettings common;
    ScaleSettings scales;
    HeroSettings heroSettings;
    GameModel model;
    // Must stay below scales and model: members are built in declaration order, and this one takes
    // both.
    CharacterScaleUtil scaleUtil{scales, model};
    HeroView* hero = nullptr;
    BossView* boss = nullptr;
    TestContext* context = nullptr;
    Referee* referee = nullptr;
};

TEST_F(BossFight, TheBossAnswersEveryFewPunchesByModeAlternatingFromFightToFight)
{
    // The second Winner fight starts with a gap of 3 where the first started with 2, so an
    // alternation that began afresh at each restart would fail the last row.
    struct Case {
        FightingMode mode;
        std::vector<int> gaps;
    };
    // One run: the alternation carries over from each fight, and a restart, to the next.
    const Case fights[] = {{FightingMode::Winner, {2, 3, 2, 3}},
                           {FightingMode::AlmostLoose, {2, 1, 2, 1}},
                           {FightingMode::Looser, {1, 1, 1, 1}},
                           {FightingMode::Winner, {3, 2, 3}}};
    for (const auto& [mode, gaps] : fights) {
        Send(LevelEvents::Restart);
        StartFight(mode);
        // Just enough punches for the last one to be answered: 2 + 3 + 2 + 3 = 10 in the first
        // fight.
        int punches = 0;
        for (const int gap : gaps)
            punches += gap;
        EXPECT_EQ(PunchesBeforeCounterAttacks(punches), gaps) << EnumName(mode);
    }
}

TEST_F(BossFight, TheBossPunchesWhenItsClockRunsOutAndAPunchWindsTheClockBack)
{
    // The clock runs out at 2 + 1.5 = 3.5 s, so nothing is heard at 3.4 s. The line comes when the
    // blow lands and not when the clip begins, which is why the second wait reaches 4 s.
    StartFight(FightingMode::AlmostLoose);
    // The first attack waits the high delay on top of the mode's.
    RunSeconds(3.4f);
    EXPECT_EQ(journal.Take(), Texts{});
    RunSeconds(0.6f);
    EXPECT_EQ(journal.Take(), (Texts{"boss punch"}));
    EXPECT_EQ(model.HeroState, HeroState::Hurt);
    RunSeconds(0.8f);
    EXPECT_EQ(model.HeroState, HeroState::Attack) << "the hurt clip has ended";

    // A landed punch puts the clock back to 0, so the next attack waits the mode's delay from here.
    Send(LevelEvents::Restart);
    // The punches come at 2.5 s. The first take drops their own lines and any answer to them, so
    // the last one shows only what the clock brings.
    StartFight(FightingMode::Looser);
    RunSeconds(2.5f);
    Send(Events::HeroPunch);
    Send(Events::HeroPunch);
    RunSeconds(0.1f);
    journal.Take();
    RunSeconds(0.6f);
    EXPECT_EQ(journal.Take(), Texts{}) << "no punch yet";
}

TEST_F(BossFight, TheTapAfterTheBeatingPunchIsTheHerosFinishingBlow)
{
    referee->punchesToBeatBoss = 3;
    // The camera pointer starts 10 units behind the boss, so finding it at the boss later proves
    // that it moved.
    model.CameraPointerPosition = {0, 0, -8};
    model.BossPosition = {0, 0, 2};
    StartFight(FightingMode::Winner);
    const Texts heard = TapFor(8, "hero fatality");
    EXPECT_EQ(std::ranges::count(heard, "hero punch"), 3);
    ASSERT_EQ(heard.back(), "hero fatality");
    EXPECT_EQ(model.HeroState, HeroState::Fatality);
    EXPECT_EQ(TapFor(3), (Texts{"hero fatality landed"}));

    // The boss is the finish track's now: it ignores its own blows, and its place goes to the model.
    boss->GetEntity().SetLocalPosition({0, 1, 9});
    // One frame is enough for the boss's new local position to reach the model. The camera pointer
    // is expected at the boss's old place, z 2, and not at z 9.
    RunFrames(1);
    EXPECT_EQ(model.BossPosition, Vec3(0, 1, 9));
    EXPECT_EQ(journal.Take(), Texts{}) << "no punch either way, and no second blow";
    EXPECT_TRUE(IsNear(model.CameraPointerPosition, {0, 0, 2})) << "the camera came to the boss";
    EXPECT_GT(model.HeroHeadPosition.y, 1) << "the head's place followed the hero's crown";
}

TEST_F(BossFight, ABossPunchUnderWayWhenTheHeroKillsLandsNothing)
{
    // With 2 s for the mode and 2 s on top, the clock runs out at 4 s; 4.05 s falls between the
    // start of the punch and its blow.
    StartFight(FightingMode::Winner);
    RunSeconds(4.05f);
    ASSERT_EQ(journal.Take(), Texts{}) << "the punch has begun, its blow not yet landed";
    Send(Events::InstantKill);
    RunSeconds(1.5f);
    EXPECT_EQ(journal.Take(), (Texts{"hero fatality", "hero fatality landed"}));
}

TEST_F(BossFight, ABeatenHeroFallsToTheBossFinishingBlowAndTheLevelIsLostAfterTheDelay)
{
    struct Case {
        const char* name;
        /// Brings the boss to attack.
        std::function<void()> provoke;
    };
    // Both ways must lead to the same finishing blow. Its first line is noted when the blow
    // begins, so 4.1 s is enough, although an ordinary punch has landed nothing by 4.05 s.
    const Case cases[] = {
        {"its clock runs out", [this] { RunSeconds(4.1f); }},
        {"a hero punch while beaten is answered at the end of the hurt clip",
         [this] {
             Send(Events::HeroPunch);
             EXPECT_EQ(journal.Take(), (Texts{"counter-attack", "hero punch"}));
             RunSeconds(0.7f);
         }},
    };
    for (const auto& [name, provoke] : cases) {
        Send(LevelEvents::Restart);
        StartFight(FightingMode::Winner);
        model.IsHeroBeaten = true;
        provoke();
        EXPECT_EQ(journal.Take(), (Texts{"boss fatality"})) << name;
        EXPECT_EQ(model.HeroState, HeroState::Locked) << name;
        EXPECT_EQ(TapFor(0.1f), Texts{}) << name << ": taps are lost";
        EXPECT_EQ(Next().first, "boss fatality landed") << name;
        EXPECT_EQ(Next().first, "hero fall") << name;
        EXPECT_EQ(Next().first, "boss victory Boss") << name;
        // The wait is counted from the frame in which the victory was heard, hence a tolerance of
        // one and a half frames around 0.5 s.
        const auto [failed, wait] = Next();
        EXPECT_EQ(failed, "failed Boss") << name;
        EXPECT_NEAR(wait, common.LevelFailedDelay, 1.5 * FrameTime) << name;
    }
}

} // namespace
