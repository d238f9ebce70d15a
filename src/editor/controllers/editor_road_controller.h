#pragma once

#include "editor/data/editor_cells.h"
#include "editor/data/editor_model.h"
#include "editor/data/editor_records.h"
#include "editor/data/editor_settings.h"
#include "framework/essence/data_controller.h"
#include "framework/essence/factory.h"
#include "game/data/levels_data.h"

#include <memory>
#include <string>
#include <vector>

namespace LevelEditor::Components {
class EditorCellButton;
}
namespace LevelEditor::Services {
class EditorCameraService;
}
namespace LevelEditor::Views {
class EditorCanvasView;
class EditorFrontView;
class EditorGemView;
class EditorKeyView;
class EditorLevelView;
class EditorMobView;
class EditorRoadCanvasView;
class EditorRoadView;
} // namespace LevelEditor::Views

namespace LevelEditor::Controllers {

class EditorLavaController;

/// A road segment of the track: its grid of cells drawn with the tools through the top and front
/// views, its length in steps, its cross-section, its lava pit, and its road record in a save.
class EditorRoadController : public Corvix::Essence::DataController<Data::EditorSegmentData> {
public:
    EditorRoadController(Data::EditorModel& model, Data::EditorSettings& settings,
                         Corvix::Essence::Factory<Components::EditorCellButton>& buttons,
                         Corvix::Essence::Factory<Views::EditorMobView>& mobs,
                         Corvix::Essence::Factory<Views::EditorGemView>& gems,
                         Corvix::Essence::Factory<Views::EditorKeyView>& keys,
                         Services::EditorCameraService& cameras, Game::DataTypes::LevelsData& levels,
                         Views::EditorCanvasView& canvas, Views::EditorLevelView& levelView,
                         Views::EditorFrontView& frontView);

    /// The road whose cell was touched last: the front view draws into it.
    static int ActiveControllerId() { return _activeControllerID; }
    int ControllerId() const { return _controllerID; }
    int TotalSteps() const { return _totalSteps; }
    Data::EditorCells& Cells() const { return *_cells; }
    Views::EditorRoadView& View() const { return *_view; }
    Views::EditorRoadCanvasView& Overlay() const { return *_overlay; }
    /// Objects of the stored road that lay outside its grid when it opened, named.
    const std::vector<std::string>& Outside() const { return _outside; }

    void Plus();
    void Minus();
    /// A press on the top view's cell, or, in the active road, on the front view's button of that column
    /// and level in the row touched last.
    void PressCell(Engine::Vec3 position);
    void EnterCell(Engine::Vec3 position);
    void ClearCells();
    void Remove();
    /// The next save writes a new road record, leaving the one it had to the levels that share it.
    void ForgetRecord() { Data.Value = -1; }

private:
    void OnInitialized() override;
    void OnDispose() override;
    void OnLateUpdate(float deltaTime) override;
    void PlaceSideButtons();
    void SetTotalRows(int steps);
    void UpdateGrid();
    void Act(Data::EditorCell& cell);
    void PointCameras(const Data::EditorCell& cell);
    Engine::Vec3 CellPosition(glm::ivec3 grid) const;
    void OnFrontPressed(Engine::Vec3 position);
    void OnFrontEnter(Engine::Vec3 position);
    void OnSaveLevel();
    void DisposeViews();

    static inline int _lastControllerID = 0;
    static inline int _activeControllerID = 0;

    Data::EditorModel& _model;
    Data::EditorSettings& _settings;
    Corvix::Essence::Factory<Components::EditorCellButton>& _buttons;
    Corvix::Essence::Factory<Views::EditorMobView>& _mobs;
    Corvix::Essence::Factory<Views::EditorGemView>& _gems;
    Corvix::Essence::Factory<Views::EditorKeyView>& _keys;
    Services::EditorCameraService& _cameras;
    Game::DataTypes::LevelsData& _levels;
    Views::EditorFrontView& _frontView;
    Views::EditorRoadView* _view = nullptr;
    Views::EditorRoadCanvasView* _overlay = nullptr;
    std::shared_ptr<Data::EditorCells> _cells;
    EditorLavaController* _lava = nullptr;
    int _controllerID = 0;
    int _totalSteps = 0;
    int _lastCellZ = 0;
    Data::EditorCell* _selectedEditorCell = nullptr;
    Game::DataTypes::RoadProfileType _profileType = Game::DataTypes::RoadProfileType::Flat;
    std::vector<std::string> _outside;
};

} // namespace LevelEditor::Controllers
