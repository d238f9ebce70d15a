/*
 * Lets the user travel along the track by wheel or by dragging, and shows on the navigator which
 * stretch the top camera sees. The views only pass on presses; the controller answers each with a
 * routine that runs once a frame while the mouse is held. Both routines and the wheel change
 * nothing but the top camera's z, through the camera service, and the frame is then placed from
 * that camera. The frame is thus a result of the camera's position and never its source of truth,
 * though a drag on the navigator starts its step from it.
 */
#include "editor/cameras/editor_navigator.h"

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/math/numbers.h"
#include "engine/scene/entity.h"

#include <cmath>

namespace LevelEditor::Views {

void EditorNavigatorView::PointerDown(const Engine::Ui::PointerEvent& /*event*/)
{
    PointerPressed.Invoke();
}

void EditorTopView::PointerDown(const Engine::Ui::PointerEvent& /*event*/)
{
    PointerPressed.Invoke();
}

} // namespace LevelEditor::Views

namespace LevelEditor::Controllers {

using Data::EditorCameraType;
using Engine::Key;

EditorNavigatorController::EditorNavigatorController(Views::EditorNavigatorView& navigatorView,
                                                     Views::EditorTopView& topView,
                                                     Data::EditorSettings& settings,
                                                     Services::EditorCameraService& cameraService)
    : _navigatorView(navigatorView), _topView(topView), _settings(settings), _cameraService(cameraService)
{
    _navigatorView.PointerPressed.AddListener(this, [this] { StartRoutine(Navigate(this)); });
    _topView.PointerPressed.AddListener(this, [this] { StartRoutine(Pan(this)); });
}

void EditorNavigatorController::OnUpdate(float /*deltaTime*/)
{
    // The wheel is ignored while the mouse button is held, so it does not compete with a drag. One
    // unit of scroll moves the camera one world unit.
    if (const float scroll = Engine::Input::MouseWheel(); scroll != 0 && !Engine::Input::IsHeld(Key::Mouse))
        _cameraService.MoveCameraPosition({0, 0, scroll}, EditorCameraType::Top);
    // The whole track, however long, with room for the add buttons at its ends.
    _cameraService.FrameTrack(EditorCameraType::Navigator, TrackMargin, TrackHalfWidth);
    // Comes after FrameTrack, because the frame's place and height are measured with the navigator
    // camera's new size and position.
    PlaceFrame();
}

void EditorNavigatorController::PlaceFrame()
{
    const Engine::Vec3 top = _cameraService.GetCameraPosition(EditorCameraType::Top);
    const float y = _cameraService.WorldToCanvasPosition(EditorCameraType::Navigator, top).y;
    Engine::Ui::RectTransform& rect = _navigatorView.Frame();
    Engine::Entity& frame = rect.GetEntity();
    // As long as the stretch of track that the top view shows.
    const float seen = _cameraService.ViewRect(EditorCameraType::Top).size.y /
                       _cameraService.GetCanvasScaleForCamera(EditorCameraType::Top);
    // Goes from the top view's pixels to world units and on to the navigator's pixels. A view 900
    // high at 50 pixels per unit shows 18 units; at 20 pixels per unit in the navigator that is
    // 360, and a canvas scale of 2 makes it a size of 180.
    float height = seen * _cameraService.GetCanvasScaleForCamera(EditorCameraType::Navigator);
    if (const auto* canvas = frame.FindInParents<Engine::Ui::Canvas>(); canvas && canvas->ScaleFactor() > 0)
        height /= canvas->ScaleFactor();
    // A scale of zero would make the height infinite or not a number, and the frame then keeps its
    // last size. An equal height is not set again.
    if (std::isfinite(height) && height != rect.SizeDelta().y)
        rect.SetSizeDelta({rect.SizeDelta().x, height});
    Engine::Vec3 position = frame.Position();
    position.y = y;
    frame.SetPosition(position);
}

Engine::Routine EditorNavigatorController::Navigate(EditorNavigatorController* self)
{
    while (Engine::Input::IsHeld(Key::Mouse)) {
        const Engine::Vec3 frame = self->_navigatorView.Frame().GetEntity().Position();
        const Engine::Vec2 mouse = Engine::Input::MousePosition();
        const float t = self->_settings.NavigationLerpFactor;
        // Covers the share t of the way from the frame to the mouse in each frame: with t 0.25, a
        // frame at y 100 and a mouse at 500 give 200. As the lerp is unclamped, a t above 1 would
        // overshoot.
        const Engine::Vec2 p = Engine::LerpUnclamped(Engine::Vec2(frame.x, frame.y), mouse, t);
        const float z = self->_cameraService.CanvasToWorldPosition(EditorCameraType::Navigator, p).z;
        self->_cameraService.SetCameraPositionZ(z, EditorCameraType::Top);
        // Puts the frame where the clamped camera really ended, since the next step measures from
        // there.
        self->PlaceFrame();
        co_await Engine::NextFrame();
    }
}

Engine::Routine EditorNavigatorController::Pan(EditorNavigatorController* self)
{
    Engine::Vec2 last = Engine::Input::MousePosition();
    while (Engine::Input::IsHeld(Key::Mouse)) {
        const Engine::Vec2 mouse = Engine::Input::MousePosition();
        Services::EditorCameraService& cameras = self->_cameraService;
        // Old minus new, so the track follows the pointer: at 50 pixels per unit, dragging 100
        // pixels up gives a z of -2. Both points are converted with the camera in the same place,
        // so only the mouse's movement counts.
        const Engine::Vec3 delta = cameras.CanvasToWorldPosition(EditorCameraType::Top, last) -
                                   cameras.CanvasToWorldPosition(EditorCameraType::Top, mouse);
        cameras.MoveCameraPosition(delta, EditorCameraType::Top);
        // Updated even when the camera was stopped at an end of the track, so dragging back moves
        // it at once.
        last = mouse;
        self->PlaceFrame();
        co_await Engine::NextFrame();
    }
}

} // namespace LevelEditor::Controllers
