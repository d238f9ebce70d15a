/*
 * Tests the camera service twice: on four bare cameras, where the numbers can be worked out by
 * hand, and in the running editor, driven by wheel and pointer input. The bare fixture sets the
 * screen, the lens size and the path length that the expected values rest on. The scene tests go
 * through the input feed and run frames, since the cameras answer input only as frames pass. Both
 * read the result back through the service's camera positions.
 */
#include "editor/cameras/editor_camera_service.h"
#include "editor/data/editor_settings.h"
#include "editor/editor_test.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/device.h"
#include "engine/scene/scenes.h"

using namespace Engine;
using namespace LevelEditor::Data;
using namespace LevelEditor::Services;
using namespace Testing;

namespace {

/// Four bare cameras and the service on them, looking down the track as the editor's do.
class CameraService : public EngineTest {
protected:
    CameraService()
        : world(Entity::Create("World")),
          view(world.Add<LevelEditor::Views::EditorCameraView>(LevelEditor::Views::EditorCameraViewParts{
              Lens("Navigator"), Lens("Top"), Lens("Front"), Lens("Perspective")})),
          service(view, model)
    {
        // With a lens half-height of 5, this height gives 1080 / 10 = 108 pixels a unit, the
        // figure the conversion test builds on.
        Device::Get().screenSize = {1920, 1080};
        model.PathSize = 40;
        RunFrames(1);
    }

    Camera& Lens(const std::string& name)
    {
        // Turned 90 degrees about x, the lens looks straight down from height 20, so moving along
        // z slides the view along the track.
        Entity& lens = world.AddChild(name, {0, 20, 0});
        lens.SetRotation(FromEuler({90, 0, 0}));
        Camera& camera = lens.Add<Camera>();
        camera.projection = Projection::Orthographic;
        camera.orthographicSize = 5;
        return camera;
    }

    float Z(EditorCameraType type) { return service.GetCameraPosition(type).z; }

    // Members are initialised in this order. The view's cameras are made as children of world, and
    // the service takes the view and the model, so world must stay first and service last.
    Entity& world;
    EditorModel model;
    LevelEditor::Views::EditorCameraView& view;
    EditorCameraService service;
};

TEST_F(CameraService, ConvertsBetweenWorldAndScreenAndScalesByTheViewportsHeight)
{
    EXPECT_FLOAT_EQ(service.GetCanvasScaleForCamera(EditorCameraType::Top), 108);
    // Half the viewport height shows the same 10 units on 540 pixels, hence 54.
    view.GetCameraByType(EditorCameraType::Front)->viewport = {{0.5f, 0.5f}, {0.5f, 0.5f}};
    EXPECT_FLOAT_EQ(service.GetCanvasScaleForCamera(EditorCameraType::Front), 54);
    EXPECT_EQ(view.GetCameraByType(EditorCameraType(7)), nullptr);

    // Looking down, screen up is +z: a point 1 unit ahead of the camera stands 108 pixels above the middle.
    const Vec2 ahead = service.WorldToCanvasPosition(EditorCameraType::Top, {0, 0, 1});
    EXPECT_NEAR(ahead.x, 960, 0.01f);
    EXPECT_NEAR(ahead.y, 540 + 108, 0.01f);
    // The way back: 216 / 108 = 2 units to the right and -54 / 108 = -0.5 along z.
    const Vec3 back = service.CanvasToWorldPosition(EditorCameraType::Top, {960 + 216, 540 - 54});
    EXPECT_NEAR(back.x, 2, 1e-3f);
    EXPECT_NEAR(back.z, -0.5f, 1e-3f);
}

TEST_F(CameraService, KeepsTheTopCameraOnTheTrackAndLetsThePerspectiveOneGlide)
{
    service.MoveCameraPosition({5, 5, 12}, EditorCameraType::Top);
    EXPECT_FLOAT_EQ(Z(EditorCameraType::Top), 12);
    EXPECT_FLOAT_EQ(service.GetCameraPosition(EditorCameraType::Top).x, 0) << "only z moves";
    // MoveCameraPosition adds to the position: 12 + 100 = 112 is clamped to the path size of 40.
    // SetCameraPositionZ takes the place itself, and -3 is clamped to 0.
    service.MoveCameraPosition({0, 0, 100}, EditorCameraType::Top);
    EXPECT_FLOAT_EQ(Z(EditorCameraType::Top), 40);
    service.SetCameraPositionZ(-3, EditorCameraType::Top);
    EXPECT_FLOAT_EQ(Z(EditorCameraType::Top), 0);
    service.SetCameraPositionZ(30, EditorCameraType::Top);
    model.PathSize = 10;
    // An empty move changes nothing by itself, but it makes the service clamp again, from 30 to
    // the new size of 10.
    service.MoveCameraPosition({}, EditorCameraType::Top);
    EXPECT_FLOAT_EQ(Z(EditorCameraType::Top), 10) << "a shorter track clamps at the next move";

    service.SetCameraPositionZ(-8, EditorCameraType::Front);
    EXPECT_FLOAT_EQ(Z(EditorCameraType::Front), -8) << "the front camera jumps, unclamped";

    // Sets only the target. The next frame covers 0.15625 of the gap: 16 * 0.15625 = 2.5.
    service.SetCameraPositionZ(16, EditorCameraType::Perspective);
    EXPECT_FLOAT_EQ(Z(EditorCameraType::Perspective), 0) << "not before the next frame";
    RunFrames(1);
    EXPECT_FLOAT_EQ(Z(EditorCameraType::Perspective), 2.5f) << "0.15625 of the way";
    RunFrames(1);
    const float glided = Z(EditorCameraType::Perspective);
    // A new target starts from the place reached, without a jump, so one frame leaves 1 - 0.15625
    // of that distance.
    service.SetCameraPositionZ(0, EditorCameraType::Perspective);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Z(EditorCameraType::Perspective), glided * (1 - 0.15625f)) << "from where it was";
    RunFrames(600);
    // Compared exactly, so coming merely close to 0 is not enough.
    EXPECT_EQ(view.CurrentPosition(), 0.0f) << "arrives and stops";
}

using Navigator = EditorTest;

TEST_F(Navigator, WheelDragsAndTheFrameMoveTheTopCameraWithinTheTrack)
{
    // Must come first: the context that the lines below use is set by OpenEditor.
    ASSERT_TRUE(OpenEditor());
    auto& cameras = *Context().Container().GetInstance<EditorCameraService>();
    // A reference to the container's own settings, so changing the factor below acts on the
    // running editor. The old value is kept to be put back.
    auto& settings = *Context().Container().GetInstance<EditorSettings>();
    const float lerp = settings.NavigationLerpFactor;
    Model().PathSize = 100;
    const auto topZ = [&] { return cameras.GetCameraPosition(EditorCameraType::Top).z; };

    InputFeed::MouseWheel(3);
    RunFrames(1);
    EXPECT_FLOAT_EQ(topZ(), 3);
    InputFeed::MouseWheel(-10);
    RunFrames(1);
    EXPECT_FLOAT_EQ(topZ(), 0) << "clamped";
    HoldKey(Key::Mouse);
    InputFeed::MouseWheel(4);
    RunFrames(1);
    EXPECT_FLOAT_EQ(topZ(), 0) << "not while the button is held";
    ReleaseKey(Key::Mouse);

    // The frame stands where the navigator camera sees the top camera.
    const Vec3 frame = Find("Interface/Views/Navigator/Frame").Position();
    EXPECT_NEAR(frame.y, cameras.WorldToCanvasPosition(EditorCameraType::Navigator, {0, 0, topZ()}).y, 0.5f);

    // From the middle of the area, or that share of its width to the left.
    const auto drag = [&](const std::string& path, Vec2 by, float left = 0) {
        const Rect area = Ui::RectOf(Find(path)).ScreenRect();
        const Vec2 from = area.Center() - Vec2(area.size.x * left, 0);
        InputFeed::MouseMove(from);
        InputFeed::KeyDown(Key::Mouse);
        InputFeed::TouchDown(from);
        RunFrames(1);
        InputFeed::MouseMove(from + by);
        InputFeed::TouchMove(from + by);
        RunFrames(1);
        const float z = topZ();
        InputFeed::KeyUp(Key::Mouse);
        InputFeed::TouchUp(from + by);
        RunFrames(2);
        return std::pair{from + by, z};
    };

    // A factor of 1 takes the camera all the way to the pointer in one frame, so its z can be
    // compared with the pointer's world z. A factor of 0 leaves it where it was.
    settings.NavigationLerpFactor = 1;
    const auto [pointer, z] = drag("Interface/Views/Navigator", {0, 40});
    EXPECT_NEAR(z, cameras.CanvasToWorldPosition(EditorCameraType::Navigator, pointer).z, 1e-3f);
    settings.NavigationLerpFactor = 0;
    EXPECT_NEAR(drag("Interface/Views/Navigator", {0, -80}).second, z, 0.05f) << "the frame stays";
    settings.NavigationLerpFactor = lerp;

    // Dragging the top view up pulls the track with the pointer: the camera goes back. The drag starts
    // beside the road, where no cell button takes the press.
    const float before = topZ();
    const float scale = cameras.GetCanvasScaleForCamera(EditorCameraType::Top);
    // Two units' worth of pixels down the screen adds 2 to the camera's z. A share of 0.4 starts
    // the drag a tenth of the width in from the left edge.
    EXPECT_NEAR(drag("Interface/Views/Top", {0, -scale * 2}, 0.4f).second, before + 2, 1e-3f);
    EXPECT_NEAR(topZ(), before + 2, 1e-3f) << "ends when the button is up";
}

} // namespace
