/*
 * Fills the front camera's grid with one button for each cell of a MaxX by MaxY cross-section and
 * turns pointer events on them into events of the view. The buttons are made once, in
 * OnInitialized; after that Refresh changes the column count, the cell size and which buttons are
 * active whenever the tool or the snap changes. The road controllers listen to the view's events
 * and put in the row themselves, so the z sent from here is 0.
 */
#include "editor/controllers/editor_front_view_controller.h"

#include "editor/cameras/editor_camera_service.h"
#include "editor/components/editor_buttons.h"
#include "editor/data/editor_cells.h"
#include "editor/data/editor_events.h"
#include "editor/views/editor_front_view.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/entity.h"

namespace LevelEditor::Controllers {

using Data::EditorCameraType;
using Data::EditorEvents;

EditorFrontViewController::EditorFrontViewController(Views::EditorFrontView& view, Data::EditorModel& model,
                                                     Data::EditorSettings& settings,
                                                     Services::EditorCameraService& cameras)
    : _view(view), _model(model), _settings(settings), _cameras(cameras)
{
    AddListener(EditorEvents::ToolChanged, &EditorFrontViewController::Refresh);
    AddListener(EditorEvents::SnapSettingsChanged, &EditorFrontViewController::Refresh);
}

void EditorFrontViewController::OnInitialized()
{
    Engine::Entity& grid = _view.Grid().GetEntity();
    Engine::Vec3 position = grid.LocalPosition();
    // Shifts the grid by OffsetY at the scale of the front camera: an offset of 0.5 at a scale of
    // 80 moves it up by 40.
    position.y += _settings.OffsetY * _cameras.GetCanvasScaleForCamera(EditorCameraType::Front);
    grid.SetLocalPosition(position);
    _buttons.assign(static_cast<size_t>(_settings.MaxX),
                    std::vector<Components::EditorCellButton*>(static_cast<size_t>(_settings.MaxY)));
    // Levels from the top down, so that the grid, filled row by row, has the ground at its foot.
    for (int y = _settings.MaxY - 1; y >= 0; --y)
        for (int x = 0; x < _settings.MaxX; ++x) {
            auto& button = _settings.CellButton.Instantiate(&grid);
            const Engine::Vec3 cell(static_cast<float>(x), static_cast<float>(y), 0);
            // The cell is captured by value, because the loop's variables are gone by the time the
            // button is used.
            button.PointerEnter.AddListener(this, [this, cell] { _view.CellButtonEnter.Invoke(cell); });
            button.Pressed.AddListener(this, [this, cell] { _view.CellButtonPressed.Invoke(cell); });
            button.Released.AddListener(this, [this] { _view.CellButtonReleased.Invoke(); });
            _buttons[static_cast<size_t>(x)][static_cast<size_t>(y)] = &button;
        }
    Refresh();
}

void EditorFrontViewController::Refresh()
{
    // The toolbar announces its snaps as it starts, which may be before these buttons are made.
    if (_buttons.empty())
        return;
    float scale = _cameras.GetCanvasScaleForCamera(EditorCameraType::Front);
    // The camera's scale is in screen pixels; the grid is laid out in its canvas's units.
    if (const auto* canvas = _view.Grid().GetEntity().FindInParents<Engine::Ui::Canvas>();
        canvas && canvas->ScaleFactor() > 0)
        scale /= canvas->ScaleFactor();
    _view.Grid().columns = Data::EditorCells::LayoutColumns(_model.SnapX);
    // The snap widens a button but leaves its height alone: with a scale of 40, a SegmentStepX of
    // 2 and a snap of 0.5 the width is 40.
    _view.Grid().cellSize = {scale * _settings.SegmentStepX * _model.SnapX, scale * _settings.SegmentStepY};
    // Unusable buttons are switched off, not destroyed, so that a later tool or snap can bring
    // them back and _buttons keeps its full shape.
    for (int x = 0; x < _settings.MaxX; ++x)
        for (int y = 0; y < _settings.MaxY; ++y)
            _buttons[static_cast<size_t>(x)][static_cast<size_t>(y)]->GetEntity().SetActive(
                Data::EditorCells::IsFrontButtonVisible(x, y, _model.ActiveTool, _model.SnapX));
}

} // namespace LevelEditor::Controllers
