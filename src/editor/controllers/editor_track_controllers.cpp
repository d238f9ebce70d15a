/*
 * Keeps the add buttons lined up with the track, and runs the play-test along with the window
 * shape it needs. The three controllers don't call each other: they meet through editor events and
 * the shared model. A start request must pass the saved check before the views are hidden and
 * SimulationStarted goes out. Scene loads and unloads finish later than the calls that ask for
 * them, so a run number and a loaded flag tell late results from the current play-test.
 */
#include "editor/controllers/editor_track_controllers.h"

#include "editor/cameras/editor_camera_service.h"
#include "editor/cameras/editor_camera_view.h"
#include "editor/data/editor_events.h"
#include "editor/views/editor_canvas_view.h"
#include "editor/views/editor_level_view.h"
#include "engine/canvas/button.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/scene/entity.h"
#include "engine/window/window.h"
#include "framework/essence/context_base.h"
#include "game/data/events.h"
#include "sdk/game_manager.h"

#include <cmath>

namespace LevelEditor::Controllers {

using Data::EditorCameraType;
using Data::EditorEvents;

EditorCanvasController::EditorCanvasController(Views::EditorCanvasView& view, Data::EditorModel& model,
                                               Data::EditorSettings& settings,
                                               Services::EditorCameraService& cameras)
    : _view(view), _model(model), _settings(settings), _cameras(cameras)
{
    AddListener(EditorEvents::LevelSizeChanged, &EditorCanvasController::OnLevelSizeChanged);
}

void EditorCanvasController::OnLevelSizeChanged()
{
    // Surplus buttons go from the end, so those that stay keep their index: with five buttons and
    // three positions, the last two are destroyed.
    while (_buttons.size() > _model.SegmentPositions.size()) {
        _buttons.back()->GetEntity().DestroyNow();
        _buttons.pop_back();
    }
    while (_buttons.size() < _model.SegmentPositions.size()) {
        Engine::Ui::Button& button = _settings.AddButtonTemplate.Instantiate(&_view.TopView().GetEntity());
        // Its place in the list, whatever the list becomes, is the track position it inserts at.
        button.Clicked.AddListener(this, [this, &button] {
            const auto found = std::find(_buttons.begin(), _buttons.end(), &button);
            if (found != _buttons.end())
                DispatchEvent(EditorEvents::CreateSegmentDialog, static_cast<int>(found - _buttons.begin()));
        });
        _buttons.push_back(&button);
    }
}

void EditorCanvasController::OnLateUpdate(float /*deltaTime*/)
{
    // The button list changes only on the size event, while the positions are read from the model
    // on each pass; the smaller count keeps the index inside both lists.
    const size_t count = std::min(_buttons.size(), _model.SegmentPositions.size());
    for (size_t i = 0; i < count; ++i) {
        const Engine::Vec2 point =
            _cameras.WorldToCanvasPosition(EditorCameraType::Top, _model.SegmentPositions[i]);
        Engine::Entity& entity = _buttons[i]->GetEntity();
        // Only x and y follow the projected track point; the button keeps its own z.
        const Engine::Vec3 position = entity.Position();
        entity.SetPosition({point.x, point.y, position.z});
    }
}

// The render settings are copied here, so construction must come after the editor's look is in
// place and before a game has painted over it.
EditorSimulationController::EditorSimulationController(Views::EditorCameraView& cameraView,
                                                       Views::EditorCanvasView& canvasView,
                                                       Views::EditorLevelView& levelView,
                                                       Data::EditorModel& model)
    : _cameraView(cameraView), _canvasView(canvasView), _levelView(levelView), _model(model),
      _editorLook(Engine::RenderSettings::Get())
{
    AddListener(EditorEvents::StartSimulation, &EditorSimulationController::StartSimulation);
    AddListener(EditorEvents::StopSimulation, &EditorSimulationController::StopSimulation);
}

void EditorSimulationController::ShowViews(bool isShown)
{
    _cameraView.GetEntity().SetActive(isShown);
    _canvasView.GetEntity().SetActive(isShown);
    _levelView.GetEntity().SetActive(isShown);
}

void EditorSimulationController::StartSimulation()
{
    if (_model.IsSimulationMode)
        return;
    // An unsaved level only opens the dialog; its callback runs this method again from the top, so
    // both conditions are tested afresh.
    if (!_model.IsSaved) {
        DispatchEvent(EditorEvents::SaveLevelDialog, std::function<void()>(Engine::Guarded(this, [this] {
                          if (!IsDisposed())
                              StartSimulation();
                      })));
        return;
    }
    _model.IsSimulationMode = true;
    ShowViews(false);
    DispatchEvent(EditorEvents::SaveLevel);
    DispatchEvent(EditorEvents::SimulationStarted);
    GameManager* manager = GameManager::Instance();
    if (!manager || !Context()) {
        Engine::Log::Warning("The play-test needs the game manager; the game scene is not opened.");
        return;
    }
    // Each load remembers its own number. If play-test 1 stops and 2 starts before the first load
    // returns, that callback holds 1 against a _run of 2 and sends no level.
    const int run = ++_run;
    manager->DelayFunc(Context()->LoadSceneAsync(GameSceneName), Engine::Guarded(this, [this, run] {
                           if (IsDisposed())
                               return;
                           _isGameLoaded = true;
                           // A play-test stopped while loading unloads the scene as soon as it is here.
                           if (run == _run && _model.IsSimulationMode)
                               DispatchEvent(
                                   Game::Constants::Events::LoadLevelFromEditor,
                                   Game::DataTypes::EditorLevelData{_model.LevelNumber, _model.LevelType});
                       }));
}

void EditorSimulationController::StopSimulation()
{
    if (!_model.IsSimulationMode)
        return;
    _model.IsSimulationMode = false;
    ShowViews(true);
    Engine::RenderSettings::Get() = _editorLook;
    StartRoutine(Unload(this));
}

Engine::Routine EditorSimulationController::Unload(EditorSimulationController* self)
{
    // Taken before the first wait, because a play-test started during the waits raises _run; the
    // flag and the look are then left alone.
    const int run = self->_run;
    co_await Engine::WaitUntil([self] { return self->_isGameLoaded; });
    if (Corvix::Essence::ContextBase* context = self->Context())
        co_await context->UnloadSceneAsync(GameSceneName);
    if (run == self->_run) {
        self->_isGameLoaded = false;
        // A game that was still loading when the play-test stopped has painted its look since.
        if (!self->_model.IsSimulationMode)
            Engine::RenderSettings::Get() = self->_editorLook;
    }
}

EditorResolutionController::EditorResolutionController()
{
    // SimulationStarted rather than StartSimulation, because a start on an unsaved level may end
    // at the save dialog.
    AddListener(EditorEvents::SimulationStarted, &EditorResolutionController::ShowGame);
    AddListener(EditorEvents::StopSimulation, &EditorResolutionController::ShowEditor);
}

void EditorResolutionController::ShowGame()
{
    // A second call would record the game's size as the editor's and lose the size to return to.
    if (_editorSize.x > 0)
        return;
    _editorSize = Engine::Device::Get().screenSize;
    const float height = _editorSize.y;
    // A window 900 high gives 900 × 9 / 16 = 506.25, rounded to 506 wide.
    Engine::Window::RequestSize({std::round(height * GameAspect), height});
}

void EditorResolutionController::ShowEditor()
{
    if (_editorSize.x <= 0)
        return;
    Engine::Window::RequestSize(_editorSize);
    // Zero marks the editor's preset as in force and lets the next ShowGame record a size again.
    _editorSize = {};
}

} // namespace LevelEditor::Controllers
