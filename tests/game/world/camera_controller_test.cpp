/*
 * Sends game events to the camera controller and checks, on a real rig with its virtual cameras,
 * which camera goes live and how it is framed. The fixture fills the settings with round numbers
 * that make the expected values easy to work out, but leaves the context unstarted, so a test can
 * alter the settings before calling Start. After that a test writes levels, positions and the
 * level type to the shared model, dispatches an event, and runs at least a frame before asking for
 * the live camera. Blends are checked by running time to points inside and beyond their duration.
 */
#include "engine/cameras/camera_impulse.h"
#include "engine/cameras/camera_rig.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "framework/framework_test.h"
#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/camera/camera_rig_layout.h"

#include <cmath>

using namespace Engine;
using namespace Game::Constants;
using namespace Testing;
using Game::Configs::CameraPreset;
using Game::Configs::CameraSettings;
using Game::Controllers::Gameplay::CameraController;
using Game::Models::GameModel;
using Game::Views::Gameplay::BuildCameraRig;
using Game::Views::Gameplay::CameraView;

namespace {

// False as soon as one component is NaN or infinite, the usual results of dividing by an empty
// range.
bool IsFinite(Vec3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class CameraControl : public FrameworkTest {
protected:
    CameraControl()
    {
        settings.ObjectsCullingDistance = 80;
        settings.MinCullingLayer = 8;
        settings.MaxCullingLayer = 10;
        settings.MaxLevelForOffset = 20;
        settings.HeroHeightRange = {0, 10};
        settings.RunningOffsetRangeX = {0, 2};
        settings.RunningOffsetRangeY = {6, 10};
        settings.FocusLevelsRange = {0, 10};
        settings.DefaultIdlePosition = {0, 3, -6};
        settings.GemRushIdlePosition = {0, 5, -9};
        settings.FightingCameraPreset = {
            .BlendDuration = 1, .ZoomRange = {1, 2}, .PanRange = {0, 10}, .TiltRange = {0, 20}};
        // The zoom range runs downwards, from 1 to 0.5, so it has to be interpolated by position
        // and cannot be treated as a lower and an upper limit. The tilt range has equal ends and
        // gives 5 at every level.
        settings.HeroFatalityCameraPreset = {
            .BlendDuration = 0.5f, .ZoomRange = {1, 0.5f}, .PanRange = {0, -10}, .TiltRange = {5, 5}};
        settings.BossFatalityCameraPreset = settings.HeroFatalityCameraPreset;
        settings.LoosingCameraPreset = {
            .BlendDuration = 0.5f, .ZoomRange = {1, 3}, .PanRange = {0, 0}, .TiltRange = {0, 0}};

        Entity& eye = Entity::Create("Main Camera");
        camera = &eye.Add<Camera>();
        rig = &eye.Add<CameraRig>();
        view = &BuildCameraRig(Entity::Create("Scene"), 0);
    }

    // Kept out of the constructor so that a test can change the settings first. The frame at the
    // end lets the rig pick its first live camera.
    void Start()
    {
        context = &StartContext([this](TestContext& context) {
            context.BindInstance(*view);
            context.BindInstance(*camera);
            context.BindInstance(model);
            context.BindInstance(settings);
            context.BindController<CameraController>();
        });
        RunFrames(1);
    }

    VirtualCamera& Cam(GameCameraType type) const { return view->GetCamera(type); }
    /// The camera the rig shows, as a type.
    GameCameraType Live() const
    {
        // Cameras are matched by address. Count doubles as the answer for no match, so a
        // comparison with a real type then fails cleanly.
        for (int i = 0; i < static_cast<int>(GameCameraType::Count); ++i)
            if (rig->LiveCamera() == &Cam(static_cast<GameCameraType>(i)))
                return static_cast<GameCameraType>(i);
        return GameCameraType::Count;
    }

    CameraSettings settings;
    GameModel model;
    Camera* camera = nullptr;
    CameraRig* rig = nullptr;
    CameraView* view = nullptr;
    TestContext* context = nullptr;
};

TEST_F(CameraControl, EachEventOfTheTableMakesItsCameraLiveAndTheLaterOfTwoWins)
{
    Start();
    EXPECT_EQ(Live(), GameCameraType::Idle);
    // The rows run in order in one context, and no two neighbours share a camera, so an event that
    // did nothing would leave the previous row's camera live and fail.
    const std::pair<const CorvixEvent<>*, GameCameraType> cases[] = {
        {&LevelEvents::Started, GameCameraType::Running},
        {&Events::BossReached, GameCameraType::Fighting},
        {&Events::BlinkFinished, GameCameraType::Running},
        {&Events::BossStartFlying, GameCameraType::FinishTrack},
        {&Events::BossCompleteFlying, GameCameraType::Wall},
        {&Events::WallPassed, GameCameraType::Running},
        {&Events::WallReached, GameCameraType::Wall},
        {&Events::ChestReached, GameCameraType::GemRush},
        {&Events::CollideObstacle, GameCameraType::Wall},
        {&Events::GemRushCompleted, GameCameraType::ChestOpen},
        {&Events::BreakableWallEnter, GameCameraType::WallBreaking},
        {&Events::BreakableWallExit, GameCameraType::FinishTrack},
        {&BigBossEvents::Reached, GameCameraType::BigBoss},
        {&Events::DodgeStart, GameCameraType::Dodge},
        {&Events::DodgeCompleted, GameCameraType::BigBoss},
        {&BigBossEvents::Beaten, GameCameraType::BigBossBeaten},
        {&Events::HeroBigFatality, GameCameraType::BigBossDefeated},
        {&BigBossEvents::Victory, GameCameraType::BigBossVictory},
        {&LevelEvents::Next, GameCameraType::Idle},
    };
    for (const auto& [key, type] : cases) {
        context->DispatchEvent(*key);
        RunFrames(1);
        EXPECT_EQ(Live(), type) << static_cast<int>(type);
        // Exactly one camera holds the priority.
        int raised = 0;
        // A sum works as a count because the raised camera is expected to have priority 1 and the
        // others 0.
        for (int i = 0; i < static_cast<int>(GameCameraType::Count); ++i)
            raised += Cam(static_cast<GameCameraType>(i)).Priority();
        EXPECT_EQ(raised, 1);
    }

    // No frame runs between the two events, so the rig sees only the outcome of both.
    context->DispatchEvent(Events::WallReached);
    context->DispatchEvent(Events::ChestReached);
    RunFrames(1);
    EXPECT_EQ(Live(), GameCameraType::GemRush);
}

TEST_F(CameraControl, ReviveReturnsToTheCameraOfTheFailure)
{
    Start();
    const std::pair<FailType, GameCameraType> cases[] = {
        {FailType::Wall, GameCameraType::Running},
        {FailType::Boss, GameCameraType::Fighting},
        {FailType::Obstacle, GameCameraType::Running},
        {FailType::BigBoss, GameCameraType::BigBossBeaten},
    };
    // WallReached first moves the controller off the previous row's camera, so the camera found
    // afterwards has to come from Revive.
    for (const auto& [fail, type] : cases) {
        context->DispatchEvent(Events::WallReached);
        context->DispatchEvent(Events::Revive, fail);
        RunFrames(1);
        EXPECT_EQ(Live(), type) << static_cast<int>(fail);
    }
    // No WallReached comes before this one: a fail type without a camera of its own must leave the
    // last row's camera live.
    context->DispatchEvent(Events::Revive, static_cast<FailType>(7));
    RunFrames(1);
    EXPECT_EQ(Live(), GameCameraType::BigBossBeaten);
}

TEST_F(CameraControl, FightCamerasAreFramedByTheBiggerFighterOverTheBlend)
{
    Start();
    // The higher level, 5, lies halfway along the focus range of 0 to 10. That gives a zoom of 1 +
    // 0.5 * (2 - 1) = 1.5, a pan of 5 and a tilt of 10.
    model.HeroLevel = 3;
    model.BossLevel = 5; // position 0.5
    context->DispatchEvent(Events::StartFighting);
    RunFrames(1);
    EXPECT_EQ(Live(), GameCameraType::Fighting);
    VirtualCamera& fighting = Cam(GameCameraType::Fighting);
    // Half of the one-second blend has passed, so the zoom must be between its start of 1 and its
    // goal of 1.5. The bounds are loose, as frames do not fall exactly on the half.
    RunSeconds(0.5f);
    EXPECT_GT(fighting.zoomScale, 1.1f);
    EXPECT_LT(fighting.zoomScale, 1.4f);
    // 1.1 s in all, past the end of the blend, so exact values can be expected.
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(fighting.zoomScale, 1.5f);
    EXPECT_FLOAT_EQ(fighting.pan, 5);
    EXPECT_FLOAT_EQ(fighting.tilt, 10);

    // Levels beyond the range are clamped to its end.
    model.HeroLevel = 40;
    context->DispatchEvent(Events::HeroFatality);
    RunSeconds(0.6f);
    EXPECT_EQ(Live(), GameCameraType::HeroFatality);
    EXPECT_FLOAT_EQ(Cam(GameCameraType::HeroFatality).zoomScale, 0.5f);
    EXPECT_FLOAT_EQ(Cam(GameCameraType::HeroFatality).pan, -10);

    // Only regular levels frame the fight.
    model.LevelType = LevelType::BigBoss;
    // Started makes the running camera live first; the StartFighting that follows must then leave
    // it live.
    context->DispatchEvent(LevelEvents::Started);
    context->DispatchEvent(Events::StartFighting);
    RunFrames(1);
    EXPECT_EQ(Live(), GameCameraType::Running);

    // The losing camera turns to the boss that won, framed by the boss's level alone.
    Entity& boss = Entity::Create("Boss");
    // The hero's level is still 40. Had it been counted, the zoom would be 3, the far end of the
    // losing range, instead of 1.
    model.BossLevel = 0;
    context->DispatchEvent(Events::BossVictory, &boss);
    RunSeconds(0.6f);
    EXPECT_EQ(Live(), GameCameraType::Losing);
    EXPECT_EQ(Cam(GameCameraType::Losing).FollowTarget(), &boss);
    EXPECT_EQ(Cam(GameCameraType::Losing).LookAtTarget(), &boss);
    EXPECT_FLOAT_EQ(Cam(GameCameraType::Losing).zoomScale, 1);
}

TEST_F(CameraControl, AResetReturnsToTheIdleCameraAndCutsABlendShort)
{
    Start();
    // Level 10 is the end of the focus range, so this blend is heading for a zoom of 2.
    model.BossLevel = 10;
    context->DispatchEvent(Events::StartFighting);
    RunSeconds(0.3f);
    const float halfWay = Cam(GameCameraType::Fighting).zoomScale;
    EXPECT_GT(halfWay, 1);
    EXPECT_LT(halfWay, 2);

    model.LevelType = LevelType::GemRush;
    model.CameraPointerRotation = FromEuler({0, 30, 0});
    // The second that follows would be enough to finish the blend at 2. A zoom that stays at
    // halfWay shows that the blend was stopped, neither completed nor wound back.
    context->DispatchEvent(LevelEvents::Restart);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Cam(GameCameraType::Fighting).zoomScale, halfWay);
    EXPECT_EQ(Live(), GameCameraType::Idle);
    EXPECT_TRUE(IsNear(Cam(GameCameraType::Idle).GetEntity().LocalPosition(), settings.GemRushIdlePosition));
    EXPECT_NEAR(glm::length(ToEuler(model.CameraPointerRotation)), 0, 1e-4f);

    // The idle position is chosen from the level type when the event arrives, so the type has to
    // be set before Loaded is sent.
    model.LevelType = LevelType::Regular;
    context->DispatchEvent(LevelEvents::Loaded);
    RunFrames(1);
    EXPECT_TRUE(IsNear(Cam(GameCameraType::Idle).GetEntity().LocalPosition(), settings.DefaultIdlePosition));
}

TEST_F(CameraControl, ThePointerFollowsAtHalfTheSteeringAndTheRunningOffsetEasesAFifthAFrame)
{
    Start();
    Entity& pointer = *Cam(GameCameraType::Running).FollowTarget();
    // Only x is halved, from 4 to 2, while y and z pass through. Of the rotation only the turn
    // about y is kept: 45 stays, and 20 and 10 become 0.
    model.CameraPointerPosition = {4, 1, 30};
    model.CameraPointerRotation = FromEuler({20, 45, 10});
    RunFrames(1);
    EXPECT_TRUE(IsNear(pointer.LocalPosition(), {2, 1, 30}));
    EXPECT_TRUE(IsNear(ToEuler(pointer.LocalRotation()), {0, 45, 0}, 1e-3f));

    // Level 10 of 20: a = 0.25, x at position 0.75; the height of 5 of 10 wins over a for y.
    model.HeroLevel = 10;
    model.HeroPosition = {0, 5, 0};
    context->DispatchEvent(LevelEvents::Loaded);
    // Repeats the expected ease from the low end of the y range towards 8: 6.4 after one frame,
    // then 6.72, then 6.976.
    float y = 6;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        y += (8 - y) * 0.2f;
        EXPECT_NEAR(Cam(GameCameraType::Running).followOffset.y, y, 1e-4f) << frame;
    }
    // The x offset is already exact after five frames, so it is not eased; y is still about 0.66
    // short of its goal at this point.
    EXPECT_FLOAT_EQ(Cam(GameCameraType::Running).followOffset.x, 1.5f);
    // The ease is per frame, whatever the frame's length.
    RunFrames(1, 0.5f);
    y += (8 - y) * 0.2f;
    EXPECT_NEAR(Cam(GameCameraType::Running).followOffset.y, y, 1e-4f);
}

TEST_F(CameraControl, EmptyRangesAndAZeroLevelDivisorLeaveNoNaN)
{
    // Each of these would put a zero under a division: the level divisor, the height range and the
    // focus range.
    settings.MaxLevelForOffset = 0;
    settings.HeroHeightRange = {2, 2};
    settings.FocusLevelsRange = {3, 3};
    Start();
    model.HeroLevel = 5;
    model.HeroPosition = {0, 7, 0};
    context->DispatchEvent(LevelEvents::Started);
    context->DispatchEvent(Events::StartFighting);
    RunSeconds(1.2f);
    const VirtualCamera& running = Cam(GameCameraType::Running);
    EXPECT_TRUE(IsFinite(running.followOffset));
    // The x offset falls back to the far end of its range, 2, the same as for a = 0.
    EXPECT_FLOAT_EQ(running.followOffset.x, 2);
    EXPECT_TRUE(std::isfinite(Cam(GameCameraType::Fighting).zoomScale));
    // Level 5 lies above the empty range of 3 to 3, yet the expected position is its start, which
    // gives a zoom of 1.
    EXPECT_FLOAT_EQ(Cam(GameCameraType::Fighting).zoomScale, 1);
    EXPECT_TRUE(IsFinite(camera->GetEntity().Position()));
}

TEST_F(CameraControl, CullsTheGivenLayersAndForwardsShakesThatDieAway)
{
    Start();
    for (int layer = 0; layer < 32; ++layer) {
        // Layer 0 is culled in addition to the layers 8 to 10 from the settings; the others keep a
        // distance of 0.
        const bool culled = layer == 0 || (layer >= 8 && layer <= 10);
        EXPECT_EQ(camera->layerCullDistances[layer], culled ? 80 : 0) << layer;
    }
    RunFrames(1);
    // Live impulses are counted for the whole program and not per rig, so the count has to be 0
    // before the shake is sent.
    EXPECT_EQ(Impulses::LiveCount(Time::UnscaledNow()), 0);
    context->DispatchEvent(Events::CameraShake, 2.0f);
    RunFrames(2);
    EXPECT_EQ(Impulses::LiveCount(Time::UnscaledNow()), 1);
    // The shake is added on top of the rig's output, so the difference between the two positions
    // is the shake alone.
    EXPECT_GT(glm::length(camera->GetEntity().Position() - rig->Output().position), 0);
    RunSeconds(1);
    EXPECT_EQ(Impulses::LiveCount(Time::UnscaledNow()), 0);
    // The tolerance is 0: once the impulse has died, the camera must be exactly where the rig puts
    // it, with no offset left over.
    EXPECT_TRUE(IsNear(camera->GetEntity().Position(), rig->Output().position, 0));
}

} // namespace

namespace {

// Uses the project's own settings instead of the fixture's numbers and checks only how they
// relate, so they can be tuned freely. MaxLevelForOffset must be above 0 because it is a divisor.
TEST_F(CameraControl, TheProjectsSettingsLoadAndFrameBigFightersWider)
{
    const auto loaded = Game::Configs::LoadSettings<CameraSettings>();
    EXPECT_LE(loaded->MinCullingLayer, loaded->MaxCullingLayer);
    EXPECT_GT(loaded->MaxLevelForOffset, 0);
    EXPECT_GT(loaded->FightingCameraPreset.ZoomRange.Max, loaded->FightingCameraPreset.ZoomRange.Min);
    EXPECT_GT(loaded->GemRushIdlePosition.y, loaded->DefaultIdlePosition.y);
}

} // namespace
