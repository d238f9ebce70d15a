/*
 * Keeps the lava mesh of one road in step with the road's cells. The cells are shared with the
 * road controller, and their LavaChanged event leads to Redraw, which samples them into a grid,
 * regenerates the same mesh object and hands it to the view. Saving writes nothing here; it merely
 * warns when the road's id has no record.
 */
#include "editor/controllers/editor_lava_controller.h"

#include "editor/data/editor_cells.h"
#include "editor/data/editor_events.h"
#include "editor/views/editor_road_view.h"
#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "game/world/lava/editor_lava_mesh_generator.h"
#include "game/world/lava/lava_view.h"

namespace LevelEditor::Controllers {

using Game::Services::EditorLavaMeshGenerator;

EditorLavaController::EditorLavaController(Data::EditorSettings& settings,
                                           Game::DataTypes::LevelsData& levels)
    : _settings(settings), _levels(levels)
{
    AddListener(Data::EditorEvents::SaveLevel, &EditorLavaController::OnSaveLevel);
}

void EditorLavaController::OnInitialized()
{
    _mesh = std::make_shared<Engine::Mesh>("Lava");
    _mesh->SetSubmeshCount(3);
    // Without a road view or a template there is no lava view, yet the mesh is still made and kept
    // up to date.
    if (Data.RoadView && _settings.LavaTemplate)
        _view = &_settings.LavaTemplate.Instantiate(&Data.RoadView->Content());
    if (Data.Cells)
        Data.Cells->LavaChanged.AddListener(this, &EditorLavaController::Redraw);
    // LavaChanged reports later changes, so lava that was already loaded into the cells needs this
    // first drawing.
    Redraw();
}

void EditorLavaController::OnDispose()
{
    // The road holds the cells too, so they can outlive this controller and must not keep a
    // listener that points to it.
    if (Data.Cells)
        Data.Cells->LavaChanged.RemoveListeners(this);
}

void EditorLavaController::Redraw()
{
    if (!Data.Cells || !_mesh)
        return;
    const Data::EditorCells& cells = *Data.Cells;
    const auto grid = EditorLavaMeshGenerator::SampleGrid(cells.MaxX(), cells.MaxZ(), _settings.LavaGridStep,
                                                          [&](int x, int z) { return cells.IsLava(x, z); });
    EditorLavaMeshGenerator::Generate(*_mesh, grid, _settings.LavaStepX, _settings.LavaStepY,
                                      _settings.LavaStepZ, _settings.SegmentStepZ);
    if (_view)
        _view->SetMesh(_mesh, 1);
}

void EditorLavaController::OnSaveLevel()
{
    if (!_levels.HasRoadData(Data.Id))
        Engine::Log::Warning(
            "<color=yellow>Can't export lava mesh, because there is no road with id = \"{}\"</color>",
            Data.Id);
}

} // namespace LevelEditor::Controllers
