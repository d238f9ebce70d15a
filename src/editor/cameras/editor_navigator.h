#pragma once

#include "editor/cameras/editor_camera_service.h"
#include "editor/data/editor_settings.h"
#include "engine/canvas/pointer_events.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "framework/essence/controller.h"

/// The navigator: a view of the whole track with a frame where the top camera looks. The wheel, a drag
/// on the navigator and a drag on the top view move the top camera along the track.
namespace LevelEditor::Views {

struct EditorNavigatorViewParts {
    /// The frame marking the top camera; its screen y follows the top camera's z.
    Engine::Ui::RectTransform& _rect;
};

class EditorNavigatorView : public Engine::WithParts<EditorNavigatorViewParts>,
                            public Engine::Ui::PointerDownHandler {
public:
    using WithParts::WithParts;

    /// A pointer went down over the view (the engine's handler already bears the name PointerDown).
    Engine::Signal<> PointerPressed;

    Engine::Ui::RectTransform& Frame() const { return _rect; }
    void PointerDown(const Engine::Ui::PointerEvent& event) override;
};

/// The top camera's part of the screen.
class EditorTopView : public Engine::Component, public Engine::Ui::PointerDownHandler {
public:
    using Component::Component;

    /// A pointer went down over the view (the engine's handler already bears the name PointerDown).
    Engine::Signal<> PointerPressed;

    void PointerDown(const Engine::Ui::PointerEvent& event) override;
};

} // namespace LevelEditor::Views

namespace LevelEditor::Controllers {

class EditorNavigatorController : public Corvix::Essence::Controller {
public:
    EditorNavigatorController(Views::EditorNavigatorView& navigatorView, Views::EditorTopView& topView,
                              Data::EditorSettings& settings, Services::EditorCameraService& cameraService);

protected:
    void OnUpdate(float deltaTime) override;

private:
    /// World units the navigator shows beyond either end of the track, and at least to either side.
    static constexpr float TrackMargin = 4;
    static constexpr float TrackHalfWidth = 7;

    /// Puts the frame at the navigator camera's screen y of the top camera, as tall as the top view's
    /// stretch of track.
    void PlaceFrame();
    static Engine::Routine Navigate(EditorNavigatorController* self);
    static Engine::Routine Pan(EditorNavigatorController* self);

    Views::EditorNavigatorView& _navigatorView;
    Views::EditorTopView& _topView;
    Data::EditorSettings& _settings;
    Services::EditorCameraService& _cameraService;
};

} // namespace LevelEditor::Controllers
