/*
 * Flies the boss down the finish track under the FinishTrackController and the
 * BreakableWallController, then checks tiles, labels, walls, time scale and model. The fixture
 * owns the settings and the model the controllers work on, so a test changes a field between kicks
 * and the next kick uses it. Start() comes first; HeroFatality then lays out the track,
 * HeroFatalityCompleted lets the boss fly, and Completed ends the run. Heard writes the events in
 * between to the journal, which the tests drain frame by frame. PutBossBack() readies the same
 * context for another kick.
 */
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "framework/framework_test.h"
#include "game/data/animation_settings.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "game/world/boss/boss_layout.h"
#include "game/world/finish/breakable_wall_controller.h"
#include "game/world/finish/finish_layout.h"
#include "game/world/finish/finish_track_controller.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Views::Gameplay;
using namespace Testing;
using Game::Configs::AnimationSettings;
using Game::Configs::BreakableWallSettings;
using Game::Configs::FinishTrackSettings;
using Game::Configs::LoadSettings;
using Game::Configs::ScaleSettings;
using Game::Configs::UpgradeSettings;
using Game::Controllers::Gameplay::BreakableWallController;
using Game::Controllers::Gameplay::FinishTrackController;
using Game::Models::GameModel;
using Game::Services::CharacterScaleUtil;
using Game::Services::UpgradeUtil;

namespace {

// A NaN from a division by zero spreads quietly through later arithmetic, so Kick() asks this of
// the pose and the camera pointer in each frame.
bool IsFinite(Vec3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Turns events into short lines, so a test can compare their order or count them. The note lambda
// holds the journal by reference and each listener keeps a copy of it, so the journal must outlive
// this controller.
class Heard : public Corvix::Essence::Controller {
public:
    explicit Heard(Journal& journal)
    {
        const auto note = [&journal](std::string line) { journal.Note(std::move(line)); };
        AddListener(Events::BossStartFlying, [note] { note("flying"); });
        AddListener(Events::BossSwitchedToRagdoll, [note] { note("ragdoll"); });
        AddListener(Events::BreakableWallEnter, [note] { note("wall enter"); });
        AddListener(Events::BreakableWallSmash, [note] { note("wall smash"); });
        AddListener(Events::BreakableWallExit, [note] { note("wall exit"); });
        AddListener(LevelEvents::Completed, [note] { note("completed"); });
    }
};

/// The track after a boss at z 10: steps of 0.1 from 1, one a multiplier level, on tiles 2 m long.
class FinishTrack : public FrameworkTest {
protected:
    FinishTrack()
    {
        // Multiplier level n stands for 1 + 0.1 n, so a MultiplierLevel of 5 ends the track at
        // X1.5.
        upgrades.MultiplierBase = 1;
        upgrades.MinMultiplier = 1;
        upgrades.MultiplierIncrementValue = 0.1f;
        upgrades.MultiplierIncrementSteps = 1000;
        scales.ScaleCurve.keys = {{0, 0}, {1, 1}};
        scales.MinScale = 1;
        scales.MaxScale = 2;
        scales.MaxBossScale = 2;
        scales.MaxLevel = 10;
        // Added to the boss's z of 10, this starts the track at z 14, the base of the positions
        // worked out in the tests.
        track.BossOffset = {0, 0, 4};
        track.CullingDistance = 12;
        track.SegmentSize = 2;
        // Fewer tiles than a long track has steps, so tiles have to be reused: a MultiplierLevel
        // of 12 needs thirteen.
        track.MaxSegments = 8;
        track.PowerBase = 0.5f;
        track.SmokeEffectDuration = 0.5f;
        track.BossLevelForMaxScale = 5;
        track.FlyingDelay = 0.1f;
        track.FlyingCameraDelay = 0.05f;
        track.FlyingDurationByMeter = 0.05f;
        track.FlyingWindFromDuration = 1;
        track.FlyingDurationRange = {0.5f, 3};
        track.SegmentTemplate = {"Segment",
                                 [](Entity& e) -> FinishSegmentView& { return BuildFinishSegment(e, 2); }};
        track.WallTemplate = {"Wall", BuildFinishWall};
        track.GrayGradient.keys = {{0, Colors::Black}, {1, Colors::Black}};
        track.ColorGradient.keys = {{0, Colors::White}, {1, Colors::White}};
        track.NormalCurve.keys = {{0, 0}, {1, 1}};
        track.WallCurve.keys = {{0, 0}, {1, 1.5f}};
        // Distance counts in boss sizes back from the flight's end: 0.5 begins the landing half a
        // size short of it, and the wall preset's −1 begins it a whole size beyond.
        track._ragdollPresets = {
            {.MaxDistance = 1000,
             .Presets = {{.Distance = 0.5f, .Duration = 1, .AnimationClip = {"stickman_boss#Landing"}}}}};
        track._wallRagdollPresets = {
            .Presets = {{.Distance = -1, .Duration = 1, .AnimationClip = {"stickman_boss#WallLanding"}}}};
        wall.ComparePrecision = 0.05f;
        wall.TimeScaleDistance = 4;
        wall.TotalDistance = 2;
        wall.BreakDistance = 1;
        wall.SlowMoDuration = 0.5f;
        wall.UnscaledAnimationStep = 0.05f;
        wall.ScaledAnimationStep = 0.01f;
        model.Level = 3;
        model.BossLevel = 3;
        model.HeroLevel = 10;
        model.HeroMaxLevel = 10;
        model.HeroPower = 1;
        model.BossPosition = {0, 0, 10};

        Entity& eye = Entity::Create("Main Camera");
        eye.SetPosition({0, 6, 0});
        camera = &eye.Add<Camera>();
        Entity& level = Entity::Create("Level");
        const auto part = [&level](const char* name) -> Entity& { return level.AddChild(name); };
        levelView = &level.Add<LevelView>(LevelViewParts{part("Path"), part("Obstacles"), part("Mobs"),
                                                         part("Items"), part("Lava"), part("Eggs")});
        boss = &BuildBoss(level.AddChild("Boss", model.BossPosition));
        wallView = &BuildBreakableWall(level.AddChild("BreakableWall"));
        // What the boss's controller registers.
        boss->InitAnimations(LoadSettings<AnimationSettings>()->BossAnimationData());
        // Start() binds no controller for the boss, so without these lines nothing would set up
        // its clips or lead from the start of the flight into its progress.
        boss->AddAnimationTransition(Game::DataTypes::Trigger::FlyingStart,
                                     Game::DataTypes::Trigger::FlyingProgress);
    }

    /// As the boss's controller does on a restart.
    void PutBossBack()
    {
        // The boss is moved before Restart goes out, so a listener that reads its place finds z 10
        // and not the last landing. Send() works through the context, so Start() must have run.
        boss->GetEntity().SetLocalPosition(model.BossPosition);
        boss->ResetState();
        boss->PlayAnimation(Game::DataTypes::Trigger::IdleBoss);
        Send(LevelEvents::Restart);
        RunFrames(1);
    }

    void Start()
    {
        context = &StartContext([this](TestContext& context) {
            context.BindInstance(*camera);
            context.BindInstance(*levelView);
            context.BindInstance(*boss);
            context.BindInstance(*wallView);
            // Begins empty and is filled by the track controller during initialization; segments
            // points at this same list afterwards.
            context.BindEmptyList<FinishSegmentView>();
            context.BindInstance(model);
            context.BindInstance(track);
            context.BindInstance(wall);
            context.BindInstance(upgrades);
            context.BindInstance(scaleUtil);
            context.BindInstance(*LoadSettings<AnimationSettings>());
            context.Bind<UpgradeUtil>();
            context.BindController<BreakableWallController>();
            context.BindController<FinishTrackController>();
            context.BindController<Heard>();
        });
        segments = &context->Get<std::vector<FinishSegmentView*>>();
        Send(LevelEvents::Loaded);
        // Drops what startup and Loaded noted, so that a test's journal begins with its own
        // events.
        journal.Take();
    }

    // The type_identity_t keeps the values out of template deduction: Payload comes from the key
    // alone, and an argument of another type is converted to it instead of causing a conflict.
    template <class... Payload>
    void Send(const Corvix::Essence::CorvixEvent<Payload...>& key,
              const std::type_identity_t<Payload>&... value)
    {
        context->Root().DispatchEvent(key, value...);
    }

    /// The hero's finishing blow and its landing, then frames until the level is complete; what was
    /// heard. Every frame the boss's pose, the camera pointer and the time scale must be numbers.
    Texts Kick()
    {
        Send(Events::HeroFatality);
        Send(Events::HeroFatalityCompleted);
        // Starts from the present value and not from 1, so a drop in the very first frame is
        // caught too.
        float lastMultiplier = model.ActiveMultiplier;
        Texts heard;
        // The camera has to move inside this loop, because tiles are reused once they fall behind
        // it. Left where it stood, it would keep a track of more than eight steps from being shown
        // to its end.
        const bool completed = RunUntil([&] {
            EXPECT_TRUE(IsFinite(boss->GetEntity().LocalPosition()));
            EXPECT_TRUE(IsFinite(boss->GetEntity().LocalScale()));
            EXPECT_TRUE(IsFinite(model.CameraPointerPosition));
            EXPECT_TRUE(std::isfinite(Time::Scale()));
            EXPECT_GE(model.ActiveMultiplier, lastMultiplier) << "the multiplier never drops";
            lastMultiplier = model.ActiveMultiplier;
            // The camera trails the boss.
            camera->GetEntity().SetPosition({0, 6, model.CameraPointerPosition.z - 8});
            // Drained in every frame and appended, so heard keeps the whole sequence in order and
            // the search below still finds "completed" among earlier lines.
            for (std::string& line : journal.Take())
                heard.push_back(std::move(line));
            return std::ranges::find(heard, "completed") != heard.end();
        });
        EXPECT_TRUE(completed);
        return heard;
    }

    /// The labels of the active tiles, from the nearest.
    Texts Labels() const
    {
        std::vector<FinishSegmentView*> shown;
        // Reuse mixes up the list's order, so the tiles are sorted by their place on the track.
        // Inactive tiles are left out, since their text says nothing about what is shown.
        for (FinishSegmentView* segment : *segments)
            if (segment->GetEntity().IsActiveSelf())
                shown.push_back(segment);
        std::ranges::sort(shown, {}, [](FinishSegmentView* s) { return s->GetEntity().LocalPosition().z; });
        Texts labels;
        for (FinishSegmentView* segment : shown)
            labels.push_back(segment->GetEntity().FindDescendant("Multiplier")->Get<WorldText>()->text);
        return labels;
    }

    UpgradeSettings upgrades;
    ScaleSettings scales;
    FinishTrackSettings track;
    BreakableWallSettings wall;
    GameModel model;
    // Must stay below scales and model: members are constructed in the order of their declaration,
    // and this one takes both.
    CharacterScaleUtil scaleUtil{scales, model};
    Camera* camera = nullptr;
    LevelView* levelView = nullptr;
    BossView* boss = nullptr;
    BreakableWallView* wallView = nullptr;
    TestContext* context = nullptr;
    std::vector<FinishSegmentView*>* segments = nullptr;
};

TEST_F(FinishTrack, TheTrackShowsEveryStepUpToTheHighestMultiplierAndMovesTilesAheadToReachIt)
{
    model.MultiplierLevel = 5;
    Start();
    ASSERT_EQ(segments->size(), 8u) << "made once, at initialization";
    Send(Events::HeroFatality);
    // Steps 0 to 5 need six tiles; the other two of the eight stay inactive and so do not appear.
    EXPECT_EQ(Labels(), (Texts{"X1.0", "X1.1", "X1.2", "X1.3", "X1.4", "X1.5"}));
    Entity& container = *levelView->GetEntity().FindDescendant("FinishTrack");
    EXPECT_EQ(container.LocalPosition().z, 14) << "the boss's place and the offset";
    Entity& end = *container.FindDescendant("Wall");
    // Six tiles of 2 m put the end wall at 12 within the container, and its label is the step
    // after the last tile.
    EXPECT_EQ(end.LocalPosition().z, 12);
    EXPECT_EQ(end.FindDescendant("Multiplier")->Get<WorldText>()->text, "X1.6");

    // Thirteen steps on eight tiles: those behind the camera go ahead, up to the highest and no further.
    model.MultiplierLevel = 12;
    // Level 20 at full power aims at 1 + 0.1 + 2 = 3.1, far past this track's 2.2, so the flight
    // ends in the wall.
    model.KickLevel = 20;
    Send(LevelEvents::Restart);
    EXPECT_EQ(Labels(), Texts{});
    EXPECT_EQ(model.ActiveMultiplier, 1);
    const Texts heard = Kick();
    // The tiles began as X1.0 to X1.7. The first five have gone ahead to become X1.8 to X2.2,
    // which leaves X1.5 as the nearest.
    EXPECT_EQ(Labels(), (Texts{"X1.5", "X1.6", "X1.7", "X1.8", "X1.9", "X2.0", "X2.1", "X2.2"}));
    EXPECT_EQ(end.FindDescendant("Multiplier")->Get<WorldText>()->text, "X2.3");
    EXPECT_FLOAT_EQ(model.ActiveMultiplier, 2.2f) << "into the wall: every tile passed";
    EXPECT_EQ(std::ranges::count(heard, "ragdoll"), 1);
    EXPECT_TRUE(model.IsWallWasReached);
}

TEST_F(FinishTrack, TheKickReachesTheWallOnlyWhenItsTargetPassesTheTrack)
{
    struct Case {
        int kickLevel;
        float power;
        float multiplier;
        bool wall;
    };
    // The kick's target is 0.1 × round((1 + (0.1 + (M − 1) × power)) / 0.1), M its level's multiplier;
    // the track ends at 1.5, and power counts at least 0.5.
    const Case cases[] = {
        {2, 0, 1.2f, false}, {4, 1, 1.5f, false}, {6, 0.5f, 1.4f, false}, {5, 1, 1.5f, true}};
    model.MultiplierLevel = 5;
    Start();
    // Level 2 has M = 1.2 and its power of 0 counts as 0.5, so the target is 1 + 0.1 + 0.1 = 1.2.
    // Level 6 at 0.5 gives 1.4. Level 4 at full power gives exactly 1.5 and still lands on the
    // last tile, while level 5 gives 1.6 and goes into the wall with the multiplier held at 1.5.
    for (const auto [kickLevel, power, multiplier, wallReached] : cases) {
        PutBossBack();
        model.KickLevel = kickLevel;
        model.HeroPower = power;
        const Texts heard = Kick();
        // The landing begins half the boss's end size short of the flight's end, or its size beyond it
        // into the wall; its head may then tumble on into the next tile.
        const float landing = wallReached ? 1.0f : -0.5f;
        // For 1.2 the flight ends at 14 + 2 × 2 = 18, less half the boss's size; for the wall it
        // ends at 24, plus a whole size. The round() takes out the float error of dividing by
        // 0.1f.
        EXPECT_FLOAT_EQ(boss->GetEntity().LocalPosition().z,
                        14 + 2 * std::round((multiplier - 1) / 0.1f) +
                            landing * scaleUtil.GetBossScale(model.BossLevel))
            << kickLevel;
        EXPECT_GE(model.ActiveMultiplier, multiplier) << kickLevel;
        // Leaves room for one more step of 0.1, with 0.001 for rounding.
        EXPECT_LE(model.ActiveMultiplier, multiplier + 0.101f) << kickLevel;
        EXPECT_EQ(model.IsWallWasReached, wallReached) << kickLevel;
        // Only a flight into the wall switches the boss to a ragdoll.
        EXPECT_EQ(std::ranges::count(heard, "ragdoll"), wallReached ? 1 : 0) << kickLevel;
        EXPECT_EQ(std::ranges::count(heard, "flying"), 1) << kickLevel;
        // The first finish already records the track's end of 1.5, and no case here goes beyond
        // it, so the expected best is 1.5 each time.
        EXPECT_FLOAT_EQ(model.LastMaxMultiplier, std::max(multiplier, 1.5f)) << "the best so far";
    }
}

TEST_F(FinishTrack, FlightsOfNoLengthAndHeroesOfNoSizeStayInNumbers)
{
    // The first level always flies at the largest boss's size.
    model.Level = 0;
    // Level over maximum level is 0 / 0 here, a NaN if it were divided as it stands; the checks in
    // Kick() would find it in the pose or the camera pointer.
    model.HeroLevel = 0;
    model.HeroMaxLevel = 0;
    Start();
    Kick();
    EXPECT_FLOAT_EQ(boss->GetEntity().LocalScale().x, scaleUtil.GetBossScale(track.BossLevelForMaxScale));
    EXPECT_FLOAT_EQ(model.ActiveMultiplier, 1);

    // A landing that begins farther back than the flight is long lands at once and keeps the size.
    track._ragdollPresets[0].Presets[0].Distance = 50;
    // Both kinds of landing are changed, so the case holds whichever one the kick takes.
    track._wallRagdollPresets.Presets[0].Distance = 50;
    PutBossBack();
    const float scale = boss->GetEntity().LocalScale().x;
    Kick();
    EXPECT_EQ(boss->GetEntity().LocalScale().x, scale);
    EXPECT_EQ(boss->GetEntity().LocalPosition().z, 10) << "it never left";

    // No step between multipliers: no tile, no distance.
    upgrades.MultiplierIncrementValue = 0;
    PutBossBack();
    Kick();
    // The step is also what a multiplier is divided by to count tiles, so a step of 0 would turn
    // the distance into infinity or NaN if it were used unchecked.
    EXPECT_EQ(Labels(), Texts{});

    // Landings with no clip: the level still ends.
    track._wallRagdollPresets.Presets.clear();
    track._ragdollPresets.clear();
    PutBossBack();
    // Kick() itself expects "completed" to arrive, so a missing clip may log its one error but
    // must not keep the level from ending.
    Kick();
    EXPECT_EQ(TakeErrors(), Texts{"The boss has no landing clip to play"});
}

TEST_F(FinishTrack, ARecordWallStandsWhereTheBestEndedOnceTheTrackGoesFarther)
{
    struct Case {
        float best;
        int multiplierLevel;
        bool shows;
    };
    const Case cases[] = {
        {0, 5, false}, {1.2f, 5, true}, {1.5f, 5, false}, {1.4f, 5, true}, {1.45f, 5, false}};
    Start();
    // The record wall stands on the step after the best and shows only if the track, which ends at
    // 1.5, has that step. A best of 1.2 gives X1.3 at z 14 + 2 × 3 = 20, and 1.4 gives X1.5 at z
    // 24. For 1.45 and 1.5 the next steps would be 1.55 and 1.6, so both stay hidden. With a best
    // of 0 there is no record to mark.
    for (const auto [best, multiplierLevel, shows] : cases) {
        Send(LevelEvents::Restart);
        // Set before HeroFatality, which reads the best, places the wall and records the first
        // finish. HeroFatalityCompleted is left out, so no flight follows.
        model.LastMaxMultiplier = best;
        model.MultiplierLevel = multiplierLevel;
        Send(Events::HeroFatality);
        EXPECT_EQ(wallView->IsVisible(), shows) << best;
        if (best == 0)
            EXPECT_FLOAT_EQ(model.LastMaxMultiplier, 1.5f) << "the first finish records the track's end";
        if (shows) {
            EXPECT_FLOAT_EQ(wallView->GetEntity().LocalPosition().z,
                            14 + 2 * std::round((best + 0.1f - 1) / 0.1f));
            EXPECT_EQ(wallView->GetEntity().FindDescendant("Multiplier")->Get<WorldText>()->text,
                      best == 1.2f ? "X1.3" : "X1.5");
        }
    }
}

TEST_F(FinishTrack, TheBossBreakingTheRecordWallSlowsTheGameDownAndBringsItBack)
{
    // The best of 1.3 puts the record wall on X1.4, at z 22. Kick level 6 aims at 1.7, at z 28, so
    // the boss goes through it and still lands before the track's end at 1.8, which is why
    // "ragdoll" is missing from the expected list.
    model.MultiplierLevel = 8;
    model.LastMaxMultiplier = 1.3f;
    model.KickLevel = 6;
    Start();
    float lowest = 1;
    Send(Events::HeroFatality);
    Send(Events::HeroFatalityCompleted);
    Texts heard;
    EXPECT_TRUE(RunUntil([&] {
        // Sampled in each frame, since the slow-down is already over when the level completes.
        lowest = std::min(lowest, Time::Scale());
        for (std::string& line : journal.Take())
            heard.push_back(std::move(line));
        return std::ranges::find(heard, "completed") != heard.end();
    }));
    EXPECT_EQ(heard, (Texts{"flying", "wall enter", "wall smash", "wall exit", "completed"}));
    EXPECT_LT(lowest, 0.6f);
    EXPECT_EQ(Time::Scale(), 1);

    // A head that has not moved since the wall's routine began gives no speed: no slow-down at all.
    PutBossBack();
    // The flight to 1.7 beat the old best, so it is put back to bring the wall to X1.4 again.
    model.LastMaxMultiplier = 1.3f;
    Send(Events::HeroFatality);
    ASSERT_TRUE(wallView->IsVisible());
    // At 2.5 m before the wall the boss is within TimeScaleDistance, 4, but outside TotalDistance,
    // 2. The frame that follows passes before the flight is announced, so the head is already at
    // rest when the wall's routine begins.
    boss->GetEntity().SetLocalPosition({0, 0, wallView->GetEntity().LocalPosition().z - 2.5f});
    RunFrames(1);
    // Sent by hand: without HeroFatalityCompleted the boss stays where it was put and its speed is
    // 0. A time scale worked out by dividing with that speed would not be a usable number.
    Send(Events::BossStartFlying);
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(context->Find<BreakableWallController>().CurrentState(), BreakableWallController::State::Enter);
}

TEST_F(FinishTrack, ABossThatLandsShortOfTheRecordWallGivesTheClockBack)
{
    model.MultiplierLevel = 8;
    Start();
    int shortOfTheWall = 0;
    // At full power, level k aims at 1.1 + 0.1 k, so the flights end between z 16 and z 28, on
    // both sides of the record wall at z 22. Trying them all finds the ones that stop inside the
    // slow-down without fixing which they are.
    for (int kickLevel = 0; kickLevel <= 6; ++kickLevel) {
        PutBossBack();
        // Set again for each kick, since a longer flight raises the best and would move the wall
        // or hide it.
        model.LastMaxMultiplier = 1.3f;
        model.KickLevel = kickLevel;
        Send(Events::HeroFatality);
        Send(Events::HeroFatalityCompleted);
        Texts heard;
        // Ends the test at a kick that does not complete, as the next one would start from its
        // leftovers.
        ASSERT_TRUE(RunUntil([&] {
            for (std::string& line : journal.Take())
                heard.push_back(std::move(line));
            return std::ranges::find(heard, "completed") != heard.end();
        }));
        const bool entered = std::ranges::find(heard, "wall enter") != heard.end();
        const bool smashed = std::ranges::find(heard, "wall smash") != heard.end();
        // Counts the kicks that began the wall's slow-down but never broke it. They are the case
        // in question, because no smash is there to bring the clock back.
        shortOfTheWall += entered && !smashed;
        EXPECT_EQ(Time::Scale(), 1) << "kick level " << kickLevel;
    }
    EXPECT_GT(shortOfTheWall, 0) << "no kick landed inside the slow-down";
}

} // namespace
