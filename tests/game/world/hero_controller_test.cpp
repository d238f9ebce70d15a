/*
 * Runs the hero through a level's events: taps, steering, mobs, obstacles, walls, the boss,
 * revives and the crown. The fixture's constructor only fills settings, model, camera and road;
 * Start then builds the hero and the context, so a test can change values in between. Tests send
 * events at the context's root or feed touches, step frames, and read the outcome from the model,
 * the entities and a journal kept by a listening controller. Settings and model are shared with
 * the controllers, so later writes to the model reach them too.
 */
#include "engine/core/enum_name.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/entity.h"
#include "framework/framework_test.h"
#include "game/context/inputs/touch_controller.h"
#include "game/data/events.h"
#include "game/data/layers.h"
#include "game/data/level_events.h"
#include "game/data/redeem_popup_settings.h"
#include "game/data/skin_shop_events.h"
#include "game/data/skin_shop_settings.h"
#include "game/world/hero/hero_controller.h"
#include "game/world/hero/hero_crown_controller.h"
#include "game/world/hero/hero_layout.h"

#include <cmath>

using namespace Engine;
using namespace Game::Constants;
using namespace Testing;
using Game::Configs::AnimationSettings;
using Game::Configs::ColorSettings;
using Game::Configs::HeroSettings;
using Game::Configs::LoadSettings;
using Game::Configs::ScaleSettings;
using Game::Controllers::Gameplay::HeroController;
using Game::Controllers::Gameplay::HeroCrownController;
using Game::DataTypes::RoadPositionData;
using Game::DataTypes::RoadProfileType;
using Game::Models::GameModel;
using Game::Services::CharacterScaleUtil;
using Game::Services::ColorUtil;
using Game::Views::Gameplay::HeroObjects;
using FloatValue = Plugins::Corvix::DataTypes::FloatValue;

namespace {

bool IsFinite(Vec3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Notes what the hero tells the game, a line an event.
class Heard : public Corvix::Essence::Controller {
public:
    explicit Heard(Journal& journal)
    {
        const auto note = [&journal](std::string line) { journal.Note(std::move(line)); };
        AddListener(LevelEvents::Started, [note] { note("started"); });
        AddListener(Events::ScaleIncreased, [note] { note("increased"); });
        AddListener(Events::ScaleDecreased, [note] { note("decreased"); });
        AddListener(Events::MobCollected2, [note] { note("counted"); });
        AddListener(Events::ColorChanged, [note] { note("colour"); });
        AddListener(Events::CameraShake, [note](float force) { note(fmt::format("shake {}", force)); });
        AddListener(Events::BlinkFinished, [note] { note("blink finished"); });
        AddListener(Events::LevelFailed, [note](FailType why) { note("failed " + EnumName(why)); });
        AddListener(Events::StartFighting, [note] { note("fighting"); });
        AddListener(Events::InstantKill, [note] { note("instant kill"); });
        AddListener(Events::PopupGuide, [note](int guide) { note(fmt::format("guide {}", guide)); });
    }
};

class Hero : public FrameworkTest {
protected:
    Hero()
    {
        // One physics step a frame, so that a test can count the hero's moves in frames.
        Time::SetPhysicsStep(FrameTime);
        // A curve from 0 to 1 between the scales 1 and 3, spread over ten levels; at level 0 the
        // hero has size 1.
        scales.ScaleCurve.keys = {{0, 0}, {1, 1}};
        scales.MinScale = 1;
        scales.MaxScale = 3;
        scales.MaxTutorialScale = 2;
        scales.MaxLevel = 10;
        settings.RunningSpeedX = 12;
        settings.KeyboardRunningSpeedX = 600;
        settings.RunningLerpX = 0.5f;
        settings.MaxMoveOffsetX = 3;
        settings.SpeedScale = 1;
        settings.MaxRotationY = 30;
        settings.RotationOffsetX = 0.2f;
        settings.RotationLerpSpeed = 0.5f;
        settings.ResetRotationTime = 0.2f;
        settings.FightingPositionOffsetZ = 2;
        settings.BigBossOffsetZ = 5;
        settings.MinBossScaleForWin = 0.5f;
        settings.ShowCrownTime = 0.2f;
        settings.FlyingCrownScale = 0.5f;
        settings.BlinkStep = 0.25f;
        settings.BlinkDuration = 0.5f;
        settings.ObstacleDamagePercent = 0.5f;
        settings.WallSmashDuration = 0.2f;
        settings.ColorTweenTime = 0.2f;
        model.Level = 1;
        model.HeroSpeed = 10;
        model.BossLevel = 4;
        // The hero reaches this level with its second mob of the right colour, which is what the
        // crown tests count on.
        model.HeroTargetLevel = 2;
        model.BossPosition = {0, 0, 30};

        Entity& eye = Entity::Create("Main Camera");
        eye.SetPosition({0, 4, -10});
        camera = &eye.Add<Camera>();
        // The box is 1 high around y -0.5 and 100 long around z 50, so its top lies at height 0
        // and it runs from z 0 to 100.
        Entity& road = Entity::Create("Road");
        road.SetPosition({0, -0.5f, 50});
        road.SetLayer(Game::Layers::Roads);
        road.Add<BoxCollider>(Vec3(10, 1, 100));
    }

    void Start()
    {
        colors = LoadSettings<ColorSettings>();
        // Built before the context, which binds the views held in here.
        objects.emplace(Game::Views::Gameplay::BuildHero(Entity::Create("Level"), *colors));
        context = &StartContext([this](TestContext& context) {
            context.BindInstance(*camera);
            context.BindInstance(objects->hero);
            context.BindInstance(objects->crown);
            context.BindInstance(objects->flyingCrown);
            context.BindInstance(objects->skin);
            context.BindInstance(shopModel);
            context.BindInstance(*shopSettings);
            context.BindInstance(model);
            context.BindInstance(settings);
            context.BindInstance(*LoadSettings<Game::Configs::RedeemPopupSettings>());
            context.BindInstance(*LoadSettings<AnimationSettings>());
            context.BindInstance(scaleUtil);
            context.BindInstance(colorUtil);
            // Bound along with the hero's controllers so that touches from the input feed can
            // steer it.
            context.BindController<Game::Controllers::Inputs::TouchController>();
            context.BindController<HeroController>();
            context.BindController<HeroCrownController>();
            context.BindController<Heard>();
        });
        // Goes out once all controllers listen. What they tell while loading is then dropped, so a
        // test's journal begins empty.
        Send(LevelEvents::Loaded);
        journal.Take();
    }

    // The payload types are deduced from the event alone; type_identity_t keeps the values out of
    // it. They convert to the event's types instead of clashing with them when they differ.
    template <class... Payload>
    void Send(const Corvix::Essence::CorvixEvent<Payload...>& key,
              const std::type_identity_t<Payload>&... value)
    {
        context->Root().DispatchEvent(key, value...);
    }

    void Run()
    {
        // Drops the "started" line, which would otherwise head the journal of each test that runs.
        Send(Events::ScreenClicked);
        journal.Take();
    }

    // This and the other accessors need Start first: until then `objects` is empty and `context`
    // is null.
    Entity& Body() const { return objects->hero.GetEntity(); }
    Entity& Crown() const { return objects->crown.GetEntity(); }
    HeroController& Controller() const { return context->Find<HeroController>(); }
    // Expected sizes come from the same helper that the context binds, so tests check which
    // level's size the hero wears, not the curve itself.
    float ScaleOf(int level) const { return scaleUtil.GetScale(level); }

    HeroSettings settings;
    ScaleSettings scales;
    GameModel model;
    // Has to stay below `scales` and `model`, because members are built in the order of their
    // declaration and it is given both.
    CharacterScaleUtil scaleUtil{scales, model};
    std::shared_ptr<ColorSettings> colors;
    ColorUtil colorUtil{*LoadSettings<ColorSettings>()};
    Camera* camera = nullptr;
    std::optional<HeroObjects> objects;
    Game::Features::SkinShop::SkinShopModel shopModel;
    std::shared_ptr<Game::Features::SkinShop::SkinShopSettings> shopSettings =
        LoadSettings<Game::Features::SkinShop::SkinShopSettings>();
    TestContext* context = nullptr;
};

TEST_F(Hero, ATapStartsTheRunOnlyFromIdle)
{
    Start();
    EXPECT_EQ(model.HeroState, HeroState::Idle);
    Send(Events::ScreenClicked);
    EXPECT_EQ(model.HeroState, HeroState::Running);
    // The second tap finds the hero running and must not start it again: the journal holds one
    // "started" for two taps.
    Send(Events::ScreenClicked);
    EXPECT_EQ(journal.Take(), Texts{"started"});
    model.HeroState = HeroState::Attack;
    Send(Events::ScreenClicked);
    EXPECT_EQ(model.HeroState, HeroState::Attack);
}

TEST_F(Hero, RunsOneStepOfAllItsSpeedFactorsAPhysicsStepOnTheRoadsHeight)
{
    // The factors multiply: 10 * 2 * 0.5 * 3 is 30 units a second, and a step is that times the
    // frame time.
    model.HeroSpeedMultipliers = {std::make_shared<FloatValue>(0.5f), std::make_shared<FloatValue>(3)};
    settings.SpeedScale = 2;
    Start();
    RunFrames(5);
    EXPECT_EQ(Body().Position().z, 0) << "idle: it stands";
    Run();
    RunFrames(30);
    EXPECT_NEAR(model.HeroMovingDelta, 10 * 2 * 0.5f * 3 * FrameTime, 1e-5f);
    EXPECT_NEAR(Body().Position().z, 30 * model.HeroMovingDelta, 1e-3f);
    // The model's copy of the position may lag the body by one step, which the tolerance allows.
    EXPECT_NEAR(model.HeroPosition.z, Body().Position().z, model.HeroMovingDelta + 1e-4f);
    EXPECT_NEAR(Body().Position().y, 0, 1e-4f) << "on the road's top";

    // Past the road's end it stands at height 0 again; over a raised road it climbs.
    Entity& step = Entity::Create("Step");
    // Half the height of 1 over a centre of 0.25 puts the top at 0.75. Reaching 50 to either side,
    // the box is under the hero as soon as it is made and overlaps the first road, so the higher
    // of the two tops has to win.
    step.SetPosition({0, 0.25f, model.HeroPosition.z + 3});
    step.SetLayer(Game::Layers::Roads);
    step.Add<BoxCollider>(Vec3(10, 1, 100));
    RunFrames(30);
    EXPECT_NEAR(Body().Position().y, 0.75f, 1e-3f);
}

TEST_F(Hero, SteersByNineTenthsOfTheFingersTravelAndStopsDriftingOnRelease)
{
    Start();
    // While idle the finger moves the target alone.
    InputFeed::TouchDown({270, 300});
    // Lets the press be seen on its own before the finger moves, so the move has a starting point.
    RunFrames(2);
    // The hero stands at z 0 and the camera at -10, so the depth is 10. World width for a given
    // number of pixels depends on it, and `travel` is what 100 pixels cover at that distance.
    const float depth = 0 - camera->GetEntity().Position().z;
    const float travel =
        camera->ScreenToWorldPoint({370, 300, depth}).x - camera->ScreenToWorldPoint({270, 300, depth}).x;
    InputFeed::TouchMove({370, 300});
    RunFrames(1);
    EXPECT_NEAR(Controller().TargetX(), 0.9f * travel, 1e-4f);
    EXPECT_EQ(Body().Position().x, 0);
    Run();
    RunFrames(3);
    // After three frames the body is on its way but not there: the target moves at once, the body
    // follows it.
    const float midway = Body().Position().x;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, Controller().TargetX()) << "the sideways speed is bounded";

    InputFeed::TouchUp({370, 300});
    RunFrames(2);
    // On release the target is drawn back to about where the body is; otherwise the hero would go
    // on sliding to the finger's last place.
    EXPECT_NEAR(Controller().TargetX(), Body().LocalPosition().x, 0.25f);
    const float stopped = Controller().TargetX();
    RunFrames(10);
    // An exact comparison, since the target must not change at all once it has settled.
    EXPECT_EQ(Controller().TargetX(), stopped);
    EXPECT_LT(Body().Position().x, midway + 0.5f) << "no drift to the old target";
}

TEST_F(Hero, TheRoadUnderTheHeroBoundsItsSteering)
{
    struct Case {
        const char* what;
        std::vector<RoadPositionData> roads;
        float direction;
        float expected;
    };
    const RoadPositionData plain(RoadProfileType::Flat, -5, 100, 3);
    const RoadPositionData split(RoadProfileType::RightThird, -5, 100, 3);
    const RoadPositionData ahead(RoadProfileType::LeftHalf, 10, 100, 3);
    // On the left part of a road split at a third from the right, at scale 1, it keeps a margin from
    // the split.
    const float splitEdge = 0.34f * 3 - RoadPositionData::OffsetX;
    for (const auto& [what, roads, direction, expected] : {Case{"plain road", {plain}, 1, 3},
                                                           {"plain road", {plain}, -1, -3},
                                                           {"no road", {}, 1, 3},
                                                           {"in a gap before the next span", {ahead}, 1, 3},
                                                           {"split road", {split}, 1, splitEdge}}) {
        // The roads go into the model before the first Start, so the controllers find them when
        // they load. Later cases keep the same context, and Restart puts the hero back for them.
        model.RoadPositions = roads;
        if (!context)
            Start();
        Send(LevelEvents::Restart);
        Run();
        // One frame of a full sideways move has to carry the target all the way to the bound,
        // where it is held.
        Send(Events::HorisontalMove, direction);
        RunFrames(1);
        EXPECT_NEAR(Controller().TargetX(), expected, 1e-4f) << what;
    }
}

TEST_F(Hero, GrowsOneLevelAMobOfItsColourAndShrinksOnOthersToNoLessThanNought)
{
    Start();
    Run();
    // The hero starts with the first colour, so these two mobs match it and take it from level 0
    // to 2.
    Send(Events::MobCollected, ColorType::First);
    Send(Events::MobCollected, ColorType::First);
    EXPECT_EQ(model.HeroLevel, 2);
    EXPECT_EQ(model.MobsCollected, 2);
    EXPECT_EQ(journal.Take(), (Texts{"counted", "increased", "counted", "increased"}));
    RunFrames(8);
    EXPECT_NEAR(objects->hero.Scale(), ScaleOf(2), 1e-3f) << "eased there in a few frames";

    // The third pass starts at level 0 and stays there, yet "decreased" is still told: the hit is
    // reported even when there is no level left to lose.
    for (const int expected : {1, 0, 0}) {
        Send(Events::MobCollected, ColorType::Second);
        EXPECT_EQ(model.HeroLevel, expected);
        EXPECT_EQ(journal.Take(), Texts{"decreased"});
    }
    // Mobs of another colour shrink the hero without being counted.
    EXPECT_EQ(model.MobsCollected, 2);
    Send(Events::LavaDamage);
    EXPECT_EQ(journal.Take(), Texts{"decreased"});
    EXPECT_EQ(model.HeroLevel, 0);

    // In rage mode another colour is only counted.
    model.IsRageMode = true;
    Send(Events::MobCollected, ColorType::Third);
    EXPECT_EQ(model.HeroLevel, 0);
    EXPECT_EQ(model.MobsCollected, 3);
    EXPECT_EQ(journal.Take(), Texts{"counted"});

    // A painter: the next mob is judged by the new colour at once.
    Send(Events::PainterReached, ColorType::Third);
    // Rage mode is still on, in which a mob of another colour is only counted. Growing here
    // therefore proves that the new colour already matches.
    Send(Events::MobCollected, ColorType::Third);
    EXPECT_EQ(model.HeroLevel, 1);
    EXPECT_EQ(journal.Take(), (Texts{"colour", "counted", "increased"}));
    // The rules change at once, but the body's colour is tweened over 0.2 seconds, so the material
    // is read only after that.
    RunSeconds(0.5f);
    EXPECT_EQ(objects->hero.BodyMaterial().GetColor("_Color"), colors->MobColorC);

    Send(LevelEvents::Restart);
    EXPECT_EQ(model.HeroLevel, 0);
    EXPECT_EQ(model.HeroColor, ColorType::First);
    // Equal without a tolerance and without a frame in between: a restart sets the size directly,
    // where mobs ease it.
    EXPECT_EQ(objects->hero.Scale(), ScaleOf(0));
}

TEST_F(Hero, TheGreyFlashOfAShrinkEndsOnTheBodysColour)
{
    Start();
    Run();
    Send(Events::MobCollected, ColorType::Second);
    // Two frames are well within the flash, so the material still differs from the colour that the
    // hero is meant to have.
    RunFrames(2);
    const Color during = objects->hero.BodyMaterial().GetColor("_Color");
    EXPECT_NE(during, objects->hero.CurrentColor());
    EXPECT_GT(objects->hero.BodyMaterial().GetFloat("_Clamp"), 0);
    RunSeconds(0.3f);
    // The end values are compared exactly; a flash that stopped just short would leave the body
    // tinted.
    EXPECT_EQ(objects->hero.BodyMaterial().GetColor("_Color"), objects->hero.CurrentColor());
    EXPECT_EQ(objects->hero.BodyMaterial().GetFloat("_Clamp"), 0);
    EXPECT_EQ(objects->hero.BodyMaterial().GetFloat("_RimIntensity"), 0);
}

TEST_F(Hero, ANonLethalObstacleHalvesTheLevelAndBlinksTheNextAtNoughtEndsTheRun)
{
    settings.IsNonLethalObstacles = true;
    Start();
    Run();
    // Raises the hero to level 1, so that the first obstacle has something to take: 1 * 0.5 is
    // 0.5, rounded down to 0.
    Send(Events::MobCollected, ColorType::First);
    journal.Take();
    Send(Events::CollideObstacle);
    EXPECT_EQ(model.HeroLevel, 0) << "floor(0.5)";
    EXPECT_EQ(model.HeroState, HeroState::Running);
    EXPECT_EQ(journal.Take(), Texts{"shake 3"});
    // The blink lasts 0.5 seconds, so at 0.15 it is still going on and has the hero hidden. The
    // next obstacle thus strikes while the renderer is off.
    RunSeconds(0.15f);
    EXPECT_FALSE(objects->hero.IsRendererEnabled()) << "the second phase of the blink";

    Send(Events::CollideObstacle);
    EXPECT_TRUE(objects->hero.IsRendererEnabled()) << "the cut blink leaves the hero shown";
    // The hero is locked and marked beaten within the event itself; the failure is told only some
    // frames later, hence the wait.
    EXPECT_EQ(model.HeroState, HeroState::Locked);
    EXPECT_TRUE(model.IsHeroBeaten);
    EXPECT_TRUE(RunUntil([this] { return !journal.lines.empty(); }));
    EXPECT_EQ(journal.Take(), Texts{"failed Obstacle"});
    // A second is longer than the whole blink, so anything left of it would have hidden the hero
    // again by now.
    RunSeconds(1);
    EXPECT_TRUE(objects->hero.IsRendererEnabled());
}

TEST_F(Hero, AWallThatSmashesPushesTheHeroBackAndReviveRunsOnFromThere)
{
    Start();
    Run();
    // Takes the hero well past z 2, the place given to the smash below, so that being pushed back
    // can be told from standing still.
    RunFrames(30);
    Send(Events::WallSmash, 2.0f);
    EXPECT_EQ(model.HeroState, HeroState::Locked);
    EXPECT_TRUE(RunUntil([this] { return !journal.lines.empty(); }));
    EXPECT_EQ(journal.Take(), Texts{"failed Wall"});
    EXPECT_NEAR(Body().Position().z, 2, 1e-4f);

    Send(Events::Revive, FailType::Wall);
    // The revive first passes through a state of its own; running comes back after a while, and
    // the hero is no longer beaten from the start of it.
    EXPECT_EQ(model.HeroState, HeroState::Revive);
    EXPECT_FALSE(model.IsHeroBeaten);
    EXPECT_TRUE(RunUntil([this] { return model.HeroState == HeroState::Running; }));
    RunFrames(10);
    EXPECT_GT(Body().Position().z, 2);
    EXPECT_EQ(model.HeroLevel, 0) << "a revive from a wall gives no level";
}

TEST_F(Hero, WalksToTheBossAndFightsByItsLevelAgainstTheBosss)
{
    struct Case {
        int level;
        int heroLevel;
        FightingMode mode;
    };
    // On game level 0 even a hero of level 0 wins against the boss's 4. On level 1 the hero's own
    // level decides: 4 wins, 2 almost does, 1 loses.
    for (const auto [level, heroLevel, mode] : {Case{0, 0, FightingMode::Winner},
                                                {1, 4, FightingMode::Winner},
                                                {1, 2, FightingMode::AlmostLoose},
                                                {1, 1, FightingMode::Looser}}) {
        model.Level = level;
        if (!context)
            Start();
        Send(LevelEvents::Restart);
        Run();
        // Set after Restart, which puts the level back to 0, and before the boss is reached, when
        // the outcome is worked out.
        model.HeroLevel = heroLevel;
        Send(Events::BossReached);
        EXPECT_EQ(model.HeroState, HeroState::Locked);
        // The hero stops short of the boss at z 30 by the mean of both sizes times the offset of
        // 2. Were both of size 1, it would stop at 30 - 2 = 28.
        const float stop = 30 - (ScaleOf(heroLevel) + ScaleOf(4)) * 0.5f * 2;
        EXPECT_TRUE(RunUntil([this] { return !journal.lines.empty(); }));
        EXPECT_EQ(journal.Take(), Texts{"fighting"});
        EXPECT_EQ(model.HeroState, HeroState::Attack);
        EXPECT_EQ(model.FightingMode, mode) << level << " " << heroLevel;
        EXPECT_NEAR(Body().Position().z, stop, 1e-3f);
        EXPECT_NEAR(model.HeroPosition.z, stop, 1e-3f);
        // The camera's pointer takes time to travel to the middle between hero and boss.
        RunSeconds(0.6f);
        EXPECT_TRUE(
            IsNear(model.CameraPointerPosition, (model.HeroPosition + model.BossPosition) / 2.0f, 1e-3f));
    }
}

TEST_F(Hero, AReviveAfterTheBossRaisesTheLevelToTheMostOnlyFromBelow)
{
    struct Case {
        FailType failure;
        int heroLevel;
        int expected;
    };
    model.HeroMaxLevel = 6;
    for (const auto [failure, heroLevel, expected] :
         {Case{FailType::Boss, 2, 6}, {FailType::Boss, 8, 8}, {FailType::BigBoss, 2, 2}}) {
        if (!context)
            Start();
        // No restart separates the cases, so each one writes the hero's level afresh.
        model.HeroLevel = heroLevel;
        Send(Events::Revive, failure);
        EXPECT_EQ(model.HeroLevel, expected) << EnumName(failure) << " " << heroLevel;
        // The kill is told some frames after the revive. Each pass takes the journal at its end,
        // so this wait cannot be met by a line of the pass before.
        EXPECT_TRUE(RunUntil([this] { return !journal.lines.empty(); }));
        EXPECT_EQ(journal.Take(), Texts{"instant kill"});
    }
}

TEST_F(Hero, NoDivisorOfNoughtPutsNaNIntoTheHerosPose)
{
    // The zeros are set before Start, so that whatever is worked out while loading meets them as
    // well.
    scales.MaxLevel = 0;
    settings.RotationOffsetX = 0;
    settings.BlinkStep = 0;
    settings.IsNonLethalObstacles = true;
    model.HeroMaxLevel = 0;
    model.HeroSpeed = 0;
    Start();
    Run();
    Send(Events::MobCollected, ColorType::First);
    Send(Events::HorisontalMove, 1.0f);
    RunFrames(10);
    Send(Events::CollideObstacle);
    RunFrames(5);
    // With a blink step of 0 the hero must not be left hidden.
    EXPECT_TRUE(objects->hero.IsRendererEnabled());
    Send(Events::BossReached);
    RunFrames(5);
    Send(Events::Revive, FailType::Boss);
    RunSeconds(2);
    const Entity& body = Body();
    EXPECT_TRUE(IsFinite(body.Position()));
    EXPECT_TRUE(IsFinite(body.LocalScale()));
    EXPECT_TRUE(std::isfinite(body.Rotation().w) && std::isfinite(body.Rotation().y));
    EXPECT_TRUE(IsFinite(model.CameraPointerPosition));
    // The time scale is shared by the whole game, so a bad number there would spread far beyond
    // the hero.
    EXPECT_TRUE(std::isfinite(Time::Scale()));
    // With a highest level of 0, hero and boss are expected to have the same size, so the mean of
    // both sizes is ScaleOf(0).
    EXPECT_NEAR(body.Position().z, 30 - ScaleOf(0) * 2, 1e-3f) << "with no speed it steps to its place";
}

TEST_F(Hero, TheGuideOpensOnLevelsFiveAndSixNearItsPlaceOnce)
{
    struct Case {
        int level;
        LevelType type;
        Texts heard;
    };
    for (const auto& [level, type, heard] : {Case{5, LevelType::Regular, {"guide 0"}},
                                             {6, LevelType::Regular, {"guide 1"}},
                                             {5, LevelType::GemRush, {}},
                                             {4, LevelType::Regular, {}}}) {
        model.Level = level;
        model.LevelType = type;
        // Cleared for each case, so that a guide opened in one does not hold back the next.
        model.HasGuide1 = model.HasGuide2 = false;
        if (!context)
            Start();
        // The hero stays idle; its place is written into the model alone, 6.5 short of the guide.
        // Three frames follow but at most one line is expected, so the guide does not open again
        // each frame.
        model.HeroPosition.z = model.GuidePosition1 - 6.5f;
        RunFrames(3);
        EXPECT_EQ(journal.Take(), heard) << level;
    }
}

TEST_F(Hero, ASpecialCharacterWearsItsOnePendantAtItsSizeUntilARunStartsWithoutIt)
{
    // With the least and the most extra both 1, the level does not matter: size 1 becomes 2, as
    // checked below.
    scales.SpecialExtraMinScale = 1;
    scales.SpecialExtraMaxScale = 1;
    Start();
    const auto shown = [this] {
        std::vector<int> indices;
        int index = 0;
        for (const char* name : {"Cape", "ShoulderPlates", "GemBackpack"}) {
            const Entity* pendant = Body().FindDescendant(name);
            if (pendant && pendant->IsActiveSelf())
                indices.push_back(index);
            // Counts on past hidden pendants too, so an index matches the number sent with
            // ReplaceCharacter: 0 is the cape, 2 the backpack.
            ++index;
        }
        return indices;
    };
    EXPECT_TRUE(shown().empty());

    // The offer sets the ability before it asks for the look.
    model.CurSpecialAbility = Game::Models::SpecialAbility::BigSize;
    Send(Events::ReplaceCharacter, 0);
    EXPECT_EQ(shown(), std::vector<int>{0});
    EXPECT_FLOAT_EQ(Body().LocalScale().x, 2) << "at once, at the character's size";
    Send(Events::ReplaceCharacter, 2);
    // One entry, not two: the new pendant replaces the one before it.
    EXPECT_EQ(shown(), std::vector<int>{2});

    // A run with the ability keeps the look; the next level's offer declined ends both.
    Run();
    EXPECT_EQ(shown(), std::vector<int>{2});
    Send(LevelEvents::Restart);
    // The ability is cleared between the restart and the run, as the start of the run is what
    // settles whether the look stays.
    model.CurSpecialAbility = Game::Models::SpecialAbility::None;
    Run();
    EXPECT_TRUE(shown().empty());
}

TEST_F(Hero, TheCrownComesAtTheTargetLevelAndGoesOneMobBelowIt)
{
    Start();
    Run();
    EXPECT_FALSE(Crown().IsActiveSelf());
    Send(Events::MobCollected, ColorType::First);
    // Longer than the 0.2 seconds in which the crown is shown, so its absence means that it was
    // not called for.
    RunSeconds(0.3f);
    EXPECT_FALSE(Crown().IsActiveSelf());
    Send(Events::MobCollected, ColorType::First);
    RunSeconds(0.3f);
    EXPECT_TRUE(Crown().IsActiveSelf());
    // This small number is the crown's full local scale, not a stage of its growing.
    EXPECT_NEAR(Crown().LocalScale().x, 0.01f, 1e-6f);
    // More mobs restart the show from its end, so the crown stays at its size.
    Send(Events::MobCollected, ColorType::First);
    // Three frames are fewer than a whole show needs, so a show begun again from nothing would be
    // caught half grown.
    RunFrames(3);
    EXPECT_NEAR(Crown().LocalScale().x, 0.01f, 1e-6f);

    // The level falls from 3 through 2, the target, to 1, the first at which the crown has to go.
    Send(Events::MobCollected, ColorType::Second);
    Send(Events::MobCollected, ColorType::Second);
    RunSeconds(0.3f);
    EXPECT_FALSE(Crown().IsActiveSelf());

    model.LevelType = LevelType::GemRush;
    Send(LevelEvents::Loaded);
    // Checked straight after the event, with no frame run: on this type of level the crown does
    // not wait for the target.
    EXPECT_TRUE(Crown().IsActiveSelf()) << "a gem-rush level wears it throughout";
    Send(Events::MobCollected, ColorType::Second);
    RunSeconds(0.3f);
    EXPECT_TRUE(Crown().IsActiveSelf());
}

TEST_F(Hero, OverAWornHatTheCrownFloatsAtTheHatsHeightUntilASmashKnocksItOff)
{
    using Game::Features::SkinShop::DataTypes::SkinShopEvents;
    using Game::Features::SkinShop::DataTypes::SkinShopSkinType;
    shopModel.Initialize(shopSettings->TotalCommonSkins(), shopSettings->TotalPremiumSkins(), 1, 1);
    // The skin is chosen before the context exists, so SkinChanged is sent after Start to make the
    // controllers take it up.
    shopModel.SetSkinEquipped(SkinShopSkinType::Common, 2);
    const float height = shopSettings->GetSkinData(SkinShopSkinType::Common, 2).Height;
    Start();
    Send(SkinShopEvents::SkinChanged);
    Entity& flying = objects->flyingCrown.GetEntity();
    Run();
    Send(Events::MobCollected, ColorType::First);
    Send(Events::MobCollected, ColorType::First);
    RunSeconds(0.3f);
    // The flying crown, not the head's, at the hat's height over the head for the hero's size.
    EXPECT_FALSE(Crown().IsActiveSelf());
    ASSERT_TRUE(flying.IsActiveSelf());
    EXPECT_NEAR(flying.LocalScale().x, 0.01f, 1e-6f);
    const float scale = ScaleOf(model.HeroLevel) * settings.FlyingCrownScale;
    // The hat's height counts in tenths of the crown's size, and that size is the hero's times the
    // setting of 0.5: for a size of 1 and a height of 2 the crown floats 0.5 * 2 * 0.1 = 0.1 over
    // the head's place.
    EXPECT_NEAR(flying.LocalPosition().y, model.HeroHeadPosition.y + scale * height * 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(flying.LocalPosition().x, model.HeroPosition.x);

    // A smash knocks it off; below the target level it would go too, and the head crown stays away.
    Send(Events::WallSmash, 1.0f);
    RunSeconds(0.3f);
    EXPECT_FALSE(flying.IsActiveSelf());
    EXPECT_FALSE(Crown().IsActiveSelf());

    // Without the hat, the head's crown is the one again.
    shopModel.TakeOffActiveSkin();
    Send(SkinShopEvents::SkinChanged);
    // Another matching mob makes the hero grow, and with the hat off the growth has to bring out
    // the head's crown, not the floating one.
    Send(Events::MobCollected, ColorType::First);
    RunSeconds(0.3f);
    EXPECT_TRUE(Crown().IsActiveSelf());
    Send(Events::WallSmash, 1.0f);
    RunSeconds(0.3f);
    EXPECT_TRUE(Crown().IsActiveSelf()) << "a smash leaves the head's crown";
}

} // namespace
