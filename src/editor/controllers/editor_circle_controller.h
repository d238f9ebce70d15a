#pragma once

#include "editor/data/editor_model.h"
#include "editor/data/editor_records.h"
#include "editor/data/editor_settings.h"
#include "framework/essence/data_controller.h"
#include "game/data/levels_data.h"

#include <array>

namespace LevelEditor::Services {
class EditorCameraService;
}
namespace LevelEditor::Views {
class EditorCanvasView;
class EditorCircleCanvasView;
class EditorCircleView;
class EditorLevelView;
} // namespace LevelEditor::Views

namespace LevelEditor::Controllers {

/// A circle segment of the track: which kind of circle it is (switched left and right through Types),
/// an obstacle's variant, its removal, and its place in a saved level.
class EditorCircleController : public Corvix::Essence::DataController<Data::EditorSegmentData> {
public:
    static constexpr std::array Types = {
        Game::DataTypes::LevelSegmentType::Painter, Game::DataTypes::LevelSegmentType::Wall,
        Game::DataTypes::LevelSegmentType::RotatingCircle, Game::DataTypes::LevelSegmentType::Obstacle,
        Game::DataTypes::LevelSegmentType::GemsCircle};

    EditorCircleController(Data::EditorModel& model, Data::EditorSettings& settings,
                           Views::EditorCanvasView& canvas, Views::EditorLevelView& levelView,
                           Game::DataTypes::LevelsData& levels, Services::EditorCameraService& cameras);

    Views::EditorCircleView& View() const { return *_view; }
    Views::EditorCircleCanvasView& Overlay() const { return *_overlay; }

    void SwitchLeft() { Switch(-1); }
    void SwitchRight() { Switch(+1); }
    /// Takes the segment off the track at once: its views, then the controller itself.
    void Remove();

private:
    void OnInitialized() override;
    void OnDispose() override;
    void OnLateUpdate(float deltaTime) override;
    void ShowType();
    void Switch(int step);
    void OnValueChanged(int32_t value);
    void OnRemovePressed();
    void OnSaveLevel();

    Data::EditorModel& _model;
    Game::DataTypes::LevelsData& _levels;
    Services::EditorCameraService& _cameras;
    Views::EditorCircleView* _view = nullptr;
    Views::EditorCircleCanvasView* _overlay = nullptr;
    int _segmentTypeIndex = 0;
};

} // namespace LevelEditor::Controllers
