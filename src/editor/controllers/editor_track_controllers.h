#pragma once

#include "editor/data/editor_model.h"
#include "editor/data/editor_settings.h"
#include "engine/math/vectors.h"
#include "engine/render/render_settings.h"
#include "framework/essence/controller.h"

#include <string>
#include <vector>

namespace Engine::Ui {
class Button;
}
namespace LevelEditor::Services {
class EditorCameraService;
}
namespace LevelEditor::Views {
class EditorCameraView;
class EditorCanvasView;
class EditorLevelView;
} // namespace LevelEditor::Views

namespace LevelEditor::Controllers {

/// The add-segment buttons on the top view: one at the start of every segment and one at the end of
/// the track, each opening the create-segment popup for its track position.
class EditorCanvasController : public Corvix::Essence::Controller {
public:
    EditorCanvasController(Views::EditorCanvasView& view, Data::EditorModel& model,
                           Data::EditorSettings& settings, Services::EditorCameraService& cameras);

    const std::vector<Engine::Ui::Button*>& Buttons() const { return _buttons; }

private:
    void OnLevelSizeChanged();
    void OnLateUpdate(float deltaTime) override;

    Views::EditorCanvasView& _view;
    Data::EditorModel& _model;
    Data::EditorSettings& _settings;
    Services::EditorCameraService& _cameras;
    std::vector<Engine::Ui::Button*> _buttons;
};

/// The play-test: saves the level, hides the editor's views and opens the game scene on the level;
/// stopping shows the views again and closes the game scene once it has loaded. The game paints the
/// sky, the fog and the light its own way; stopping gives the editor back the look it started with.
class EditorSimulationController : public Corvix::Essence::Controller {
public:
    static constexpr const char* GameSceneName = "Main";

    EditorSimulationController(Views::EditorCameraView& cameraView, Views::EditorCanvasView& canvasView,
                               Views::EditorLevelView& levelView, Data::EditorModel& model);

    bool IsGameLoaded() const { return _isGameLoaded; }

private:
    void StartSimulation();
    void StopSimulation();
    void ShowViews(bool isShown);
    static Engine::Routine Unload(EditorSimulationController* self);

    Views::EditorCameraView& _cameraView;
    Views::EditorCanvasView& _canvasView;
    Views::EditorLevelView& _levelView;
    Data::EditorModel& _model;
    /// The sky, fog and light as the editor scene set them.
    Engine::RenderSettings _editorLook;
    bool _isGameLoaded = false;
    /// Counts play-tests, so that a load that comes back after its play-test ended is told apart.
    int _run = 0;
};

/// Switches the window between the editor's landscape preset and the game's portrait one as a
/// play-test starts and stops: the game is played as on a phone, as tall as the editor's window.
class EditorResolutionController : public Corvix::Essence::Controller {
public:
    static constexpr const char* EditorPreset = "Editor";
    static constexpr const char* GamePreset = "Game";
    /// The game's width over its height.
    static constexpr float GameAspect = 9.0f / 16.0f;

    EditorResolutionController();

    /// The preset in force.
    const char* Preset() const { return _editorSize.x > 0 ? GamePreset : EditorPreset; }

private:
    void ShowGame();
    void ShowEditor();

    /// The editor's window size while the game's preset is in force; zero otherwise.
    Engine::Vec2 _editorSize;
};

} // namespace LevelEditor::Controllers
