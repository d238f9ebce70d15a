/*
 * Edits one road segment: its cells, its length, and the buttons and markers that show them.
 * Presses on the top grid come through the events of the cells, presses in the front view through
 * the shared front view, and both end in PressCell or EnterCell, which aim the cameras and let Act
 * apply the active tool. The cells own the data and borrow buttons and markers through hooks set
 * in the constructor. Creating, resizing and removing the road are announced to the level
 * controller, which lays out the track. After Remove the view pointer is null, and the handlers
 * test it before touching anything.
 */
#include "editor/controllers/editor_road_controller.h"

#include "editor/cameras/editor_camera_service.h"
#include "editor/components/editor_buttons.h"
#include "editor/controllers/editor_lava_controller.h"
#include "editor/data/editor_events.h"
#include "editor/data/editor_track.h"
#include "editor/views/editor_canvas_view.h"
#include "editor/views/editor_front_view.h"
#include "editor/views/editor_level_view.h"
#include "editor/views/editor_markers.h"
#include "editor/views/editor_road_canvas_view.h"
#include "editor/views/editor_road_view.h"
#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/entity.h"
#include "game/data/road_saving.h"

namespace LevelEditor::Controllers {

using Data::EditorCameraType;
using Data::EditorCell;
using Data::EditorEvents;
using Data::EditorObjectType;
using Data::EditorTool;

// Builds the views, then the cells with their hooks, and then connects the events. The record is
// not read until OnInitialized. Each road takes the next number as its id, by which it later
// recognises front view presses meant for it.
EditorRoadController::EditorRoadController(Data::EditorModel& model, Data::EditorSettings& settings,
                                           Corvix::Essence::Factory<Components::EditorCellButton>& buttons,
                                           Corvix::Essence::Factory<Views::EditorMobView>& mobs,
                                           Corvix::Essence::Factory<Views::EditorGemView>& gems,
                                           Corvix::Essence::Factory<Views::EditorKeyView>& keys,
                                           Services::EditorCameraService& cameras,
                                           Game::DataTypes::LevelsData& levels,
                                           Views::EditorCanvasView& canvas, Views::EditorLevelView& levelView,
                                           Views::EditorFrontView& frontView)
    : _model(model), _settings(settings), _buttons(buttons), _mobs(mobs), _gems(gems), _keys(keys),
      _cameras(cameras), _levels(levels), _frontView(frontView), _controllerID(_lastControllerID++)
{
    _overlay = &settings.SegmentCanvasTemplate.Instantiate(&canvas.TopView().GetEntity());
    _view = &settings.SegmentTemplate.Instantiate(&levelView.Content());

    // The cells know nothing of factories or scene parents; they ask for buttons and markers, and
    // give them back, through these hooks.
    Data::EditorCellHooks hooks;
    hooks.TakeButton = [this](const EditorCell& cell) {
        auto& button = _buttons.Create(&_overlay->Grid().GetEntity());
        // The newest row lies furthest along the road, at the top of the grid.
        button.GetEntity().SetSiblingIndex(static_cast<size_t>(cell.GridPosition.x));
        // The listeners keep a copy of the position instead of a reference to the cell, and pass
        // it on through the cells' events to PressCell and EnterCell.
        const Engine::Vec3 position(cell.GridPosition);
        button.Pressed.AddListener(this, [this, position] { _cells->CellPressed.Invoke(position); });
        button.PointerEnter.AddListener(this, [this, position] { _cells->CellEnter.Invoke(position); });
        return &button;
    };
    hooks.ReleaseButton = [this](Components::EditorCellButton& button) {
        // TakeButton adds new listeners each time, so the old ones must go first; a button used
        // again would otherwise also report its former cell.
        button.Pressed.Clear();
        button.Released.Clear();
        button.PointerEnter.Clear();
        _buttons.Dispose(button);
    };
    hooks.TakeMarker = [this](const EditorCell& cell) -> Engine::Component* {
        Engine::Entity* content = &_view->Content();
        switch (cell.ObjectType) {
        case EditorObjectType::Mob: return &_mobs.Create(content);
        case EditorObjectType::Gem: return &_gems.Create(content);
        case EditorObjectType::Key: return &_keys.Create(content);
        // Other object types have no marker in the scene, so whoever uses the result has to accept
        // null.
        default: return nullptr;
        }
    };
    hooks.ReleaseMarker = [this](EditorCell& cell) {
        // The factory is chosen by the marker's real class, not by the cell's object type. A null
        // view matches none of the casts, so nothing is released.
        if (auto* mob = dynamic_cast<Views::EditorMobView*>(cell.View))
            _mobs.Dispose(*mob);
        else if (auto* gem = dynamic_cast<Views::EditorGemView*>(cell.View))
            _gems.Dispose(*gem);
        else if (auto* key = dynamic_cast<Views::EditorKeyView*>(cell.View))
            _keys.Dispose(*key);
    };
    hooks.PlaceMarker = [this](const EditorCell& cell) {
        Engine::Entity& marker = cell.View->GetEntity();
        marker.SetParent(&_view->Content());
        marker.SetLocalPosition(CellPosition(cell.GridPosition));
        // A colour without an entry in MobColors leaves the marker as it is: with 4 colours,
        // indices 0 to 3 are applied and 4 is skipped.
        const auto color = static_cast<size_t>(cell.Color);
        if (auto* mob = dynamic_cast<Views::EditorMobView*>(cell.View);
            mob && color < _settings.MobColors.size())
            mob->SetColor(_settings.MobColors[color]);
    };
    // Shared ownership, because the lava controller reads the same cells.
    _cells = std::make_shared<Data::EditorCells>(settings.MaxX, settings.MaxY, std::move(hooks));

    _overlay->PlusPressed.AddListener(this, &EditorRoadController::Plus);
    _overlay->MinusPressed.AddListener(this, &EditorRoadController::Minus);
    _overlay->ClearPressed.AddListener(this, [this] {
        // The answer may come when the road is already gone, for example after another level was
        // opened, so the callback checks for disposal at the moment it runs.
        DispatchEvent(EditorEvents::ShowDialog, Data::EditorDialogData{"Do you really want to clear segment?",
                                                                       Engine::Guarded(this, [this] {
                                                                           if (!IsDisposed())
                                                                               ClearCells();
                                                                       })});
    });
    _overlay->SettingsPressed.AddListener(this, [] {});
    _overlay->RemovePressed.AddListener(this, [this] {
        DispatchEvent(
            EditorEvents::ShowDialog,
            Data::EditorDialogData{"Do you really want to remove segment?", Engine::Guarded(this, [this] {
                                       if (!IsDisposed())
                                           Remove();
                                   })});
    });
    _overlay->ProfileChanged.AddListener(this, [this](int32_t profile) {
        // The profile is just remembered here; it reaches the road's record in OnSaveLevel.
        _profileType = static_cast<Game::DataTypes::RoadProfileType>(profile);
    });
    // Each road hears the one front view, so the handlers have to pick out the road that was last
    // pointed at.
    _frontView.CellButtonPressed.AddListener(this, &EditorRoadController::OnFrontPressed);
    _frontView.CellButtonEnter.AddListener(this, &EditorRoadController::OnFrontEnter);
    _cells->CellPressed.AddListener(this, &EditorRoadController::PressCell);
    _cells->CellEnter.AddListener(this, &EditorRoadController::EnterCell);
    AddListener(EditorEvents::SnapSettingsChanged, &EditorRoadController::UpdateGrid);
    AddListener(EditorEvents::ToolChanged, &EditorRoadController::UpdateGrid);
    AddListener(EditorEvents::SaveLevel, &EditorRoadController::OnSaveLevel);
    // Clearing the level removes the road without the question that the remove button asks.
    AddListener(EditorEvents::ClearLevel, &EditorRoadController::Remove);
}

// Sets the length before loading, since the rows must exist to receive the record's objects. A
// negative or unknown id gives an empty flat road of the default length.
void EditorRoadController::OnInitialized()
{
    _view->GetEntity().SetSiblingIndex(static_cast<size_t>(std::max(Data.Index, 0)));
    if (Data.Value < 0 || !_levels.HasRoadData(Data.Value)) {
        _profileType = Game::DataTypes::RoadProfileType::Flat;
        SetTotalRows(_settings.DefaultSegmentRows);
    } else {
        const auto& road = _levels.GetRoadData(Data.Value);
        _profileType = road->ProfileType();
        SetTotalRows(road->Steps);
        _outside = _cells->Load(*road);
        // Objects that do not fit the grid are named in the log, so the designer learns what a
        // save would leave out.
        if (!_outside.empty()) {
            std::string named;
            for (const std::string& object : _outside)
                named += (named.empty() ? "" : ", ") + object;
            Engine::Log::Warning("Road {} has objects outside its grid of {} steps, which are left out: {}.",
                                 road->Id(), road->Steps, named);
        }
    }
    _overlay->SetCurrentProfile(static_cast<int32_t>(_profileType));
    // Made after the load, so that the pit's first drawing already finds the stored lava cells.
    _lava = &CreateController<EditorLavaController>(Data::EditorLavaControllerData{
        .Id = Data.Value, .Cells = _cells, .RoadView = _view, .CanvasView = _overlay});
    // Comes last, because the level controller reacts by reading the road's size.
    DispatchEvent(EditorEvents::SegmentCreated);
}

void EditorRoadController::OnDispose()
{
    // Disposed with the whole tree (the scene closing): the views go with the scene.
    if (_cells)
        _cells->CellPressed.Clear();
}

// Keeps the overlay level with the middle of the road as the camera or the road moves: a road that
// starts at z 10 and is 20 long is followed at z 20. Late update lets the frame's other movement
// happen first. Only the y of the overlay is changed.
void EditorRoadController::OnLateUpdate(float /*deltaTime*/)
{
    if (!_view)
        return;
    const Engine::Vec3 centre = _view->GetEntity().Position() + Engine::Vec3(0, 0, _view->Size() * 0.5f);
    Engine::Entity& overlay = _overlay->GetEntity();
    Engine::Vec3 position = overlay.Position();
    position.y = _cameras.WorldToCanvasPosition(EditorCameraType::Top, centre).y;
    overlay.SetPosition(position);
    PlaceSideButtons();
}

void EditorRoadController::PlaceSideButtons()
{
    // Beside the widest grid (three full steps across), a small gap away, at a height in reach.
    const Engine::Vec3 start = _view->GetEntity().Position();
    const float bottom = _cameras.WorldToCanvasPosition(EditorCameraType::Top, start).y;
    const float top =
        _cameras.WorldToCanvasPosition(EditorCameraType::Top, start + Engine::Vec3(0, 0, _view->Size())).y;
    const Engine::Vec2 right = _cameras.WorldToCanvasPosition(
        EditorCameraType::Top, start + Engine::Vec3(_settings.SegmentStepX * 1.5f, 0, 0));
    Engine::Ui::RectTransform& side = _overlay->SideButtons();
    const Engine::Rect view = _cameras.ViewRect(EditorCameraType::Top);
    // The offset uses the panel's present screen size, so it is measured again each time: with the
    // edge at 300 and a panel 40 wide, x becomes 300 + 12 + 20 = 332.
    const Engine::Rect rect = side.ScreenRect();
    constexpr float Gap = 12;
    Engine::Vec3 position = side.GetEntity().Position();
    position.x = right.x + Gap + rect.size.x / 2;
    position.y = Data::SideButtonsY({bottom, top}, {view.min.y, view.Max().y}, rect.size.y);
    side.GetEntity().SetPosition(position);
}

// Turns grid indices into a position local to the road, four cells to a step in x and z. With a
// SegmentStepX of 2, columns 0, 4 and 8 lie at -2, 0 and 2, so column 4 is the middle. With a
// SegmentStepZ of 4, row 0 lies at 4 and row 4 at 8: the first row is one whole step in from the
// road's start.
Engine::Vec3 EditorRoadController::CellPosition(glm::ivec3 grid) const
{
    const float stepX = _settings.SegmentStepX;
    const float stepZ = _settings.SegmentStepZ;
    return {static_cast<float>(grid.x) * stepX * 0.25f - stepX,
            static_cast<float>(grid.y) * _settings.SegmentStepY,
            stepZ + static_cast<float>(grid.z) * stepZ * 0.25f};
}

void EditorRoadController::SetTotalRows(int steps)
{
    _totalSteps = steps;
    // The view is one step longer than the count, which makes room for the step before row 0: 5
    // steps of 4 give 24.
    _view->SetScale(_settings.SegmentStepZ * static_cast<float>(steps + 1));
    UpdateGrid();
}

// Brings rows, buttons and layout in line with the length, tool and snap. It runs on toolbar
// events as well as on resizing, so it must cope with a road that has been removed.
void EditorRoadController::UpdateGrid()
{
    if (!_view)
        return;
    // Changing the rows can do away with the cell this points to, so the selection is dropped
    // first.
    _selectedEditorCell = nullptr;
    _cells->SetTotalRows(Data::EditorCells::RowsForSteps(_totalSteps, _settings.MaxZ));
    const bool isLava = _model.ActiveTool == EditorTool::Lava;
    // Lava is laid out in whole steps whatever snap the toolbar has.
    const float snapX = isLava ? 1.0f : _model.SnapX;
    const float snapZ = isLava ? 1.0f : _model.SnapZ;
    for (int z = 0; z < _cells->MaxZ(); ++z)
        for (int x = 0; x < _cells->MaxX(); ++x)
            if (auto* button = _cells->GetCell(x, 0, z).Button)
                button->GetEntity().SetActive(Data::EditorCells::IsTopButtonVisible(
                    x, z, _model.ActiveTool, _model.SnapX, _model.SnapZ));
    float scale = _cameras.GetCanvasScaleForCamera(EditorCameraType::Top);
    // The camera's scale is in screen pixels; the grid is laid out in its canvas's units.
    if (const auto* canvas = _overlay->Grid().GetEntity().FindInParents<Engine::Ui::Canvas>();
        canvas && canvas->ScaleFactor() > 0)
        scale /= canvas->ScaleFactor();
    _overlay->Grid().columns = Data::EditorCells::LayoutColumns(snapX);
    // The button grows with the snap in both directions: at a scale of 40, with steps of 2 and 4
    // and snaps of 0.5, it is 40 by 80.
    _overlay->Grid().cellSize = {snapX * scale * _settings.SegmentStepX,
                                 snapZ * scale * _settings.SegmentStepZ};
}

void EditorRoadController::Plus()
{
    if (_totalSteps >= _settings.MaxSegmentRows)
        return;
    SetTotalRows(_totalSteps + 1);
    // The road grows at its far end, so its middle shifts by half a step, and the top camera moves
    // by the same amount to stay with it.
    _cameras.MoveCameraPosition({0, 0, _settings.SegmentStepZ / 2}, EditorCameraType::Top);
    // Sent once the new size is set, so that the level controller can shift the segments behind
    // this one.
    DispatchEvent(EditorEvents::SegmentChanged);
}

void EditorRoadController::Minus()
{
    // At the minimum length the press does nothing, and no change is announced.
    if (_totalSteps <= _settings.MinSegmentRows)
        return;
    SetTotalRows(_totalSteps - 1);
    _cameras.MoveCameraPosition({0, 0, -_settings.SegmentStepZ / 2}, EditorCameraType::Top);
    DispatchEvent(EditorEvents::SegmentChanged);
}

// With a drawing tool it changes the cell at once. With the cursor it merely selects an object,
// which later enter events then drag. The old selection is dropped first, so pressing an empty
// cell leaves nothing to drag.
void EditorRoadController::PressCell(Engine::Vec3 position)
{
    if (!_view || !_cells->Contains(position))
        return;
    _selectedEditorCell = nullptr;
    EditorCell& cell = _cells->GetCell(position);
    if (_model.ActiveTool != EditorTool::Cursor) {
        PointCameras(cell);
        Act(cell);
        return;
    }
    if (cell.ObjectType != EditorObjectType::None) {
        _selectedEditorCell = &cell;
        PointCameras(cell);
    }
}

void EditorRoadController::EnterCell(Engine::Vec3 position)
{
    // Entering a cell counts only while the mouse is held, which makes a stroke of drawing or
    // dragging out of single cells.
    if (!_view || !Engine::Input::IsHeld(Engine::Key::Mouse) || !_cells->Contains(position))
        return;
    EditorCell& cell = _cells->GetCell(position);
    PointCameras(cell);
    Act(cell);
}

void EditorRoadController::Act(EditorCell& cell)
{
    switch (_model.ActiveTool) {
    case EditorTool::Cursor:
        // The selection follows the object after a successful move, so the next cell of the drag
        // moves it on from there. After a refused move it stays where the object still is.
        if (_selectedEditorCell && _cells->Move(*_selectedEditorCell, cell))
            _selectedEditorCell = &cell;
        break;
    case EditorTool::Erase: _cells->Erase(cell); break;
    case EditorTool::Gem: _cells->DrawGem(cell); break;
    case EditorTool::Mob: _cells->DrawMob(cell, _model.ActiveColor); break;
    case EditorTool::Key: _cells->DrawKey(cell); break;
    case EditorTool::Lava:
        // Only the cells that the pit samples hold lava; the others would burn without being drawn.
        if (cell.GridPosition.y == 0 && cell.GridPosition.x % _settings.LavaGridStep == 0 &&
            cell.GridPosition.z % _settings.LavaGridStep == 0)
            _cells->DrawLava(cell);
        break;
    }
}

// Records the row and the road that front view presses will be applied to, then moves the other
// two cameras there. A cell at local z 8 on a road at z 30 lies at 38; with an offset of 10 the
// camera goes to 28.
void EditorRoadController::PointCameras(const EditorCell& cell)
{
    _lastCellZ = cell.GridPosition.z;
    _activeControllerID = _controllerID;
    const float z = CellPosition(cell.GridPosition).z + _view->GetEntity().Position().z;
    _cameras.SetCameraPositionZ(z - _settings.FrontCameraOffset, EditorCameraType::Front);
    _cameras.SetCameraPositionZ(z - _settings.PerspectiveCameraOffset, EditorCameraType::Perspective);
}

void EditorRoadController::OnFrontPressed(Engine::Vec3 position)
{
    // The front view supplies x and y, and the row comes from the last cell pointed at. A row that
    // has since been cut off is caught by the Contains check in PressCell.
    if (_activeControllerID == _controllerID)
        PressCell({position.x, position.y, static_cast<float>(_lastCellZ)});
}

void EditorRoadController::OnFrontEnter(Engine::Vec3 position)
{
    if (_activeControllerID == _controllerID)
        EnterCell({position.x, position.y, static_cast<float>(_lastCellZ)});
}

void EditorRoadController::ClearCells()
{
    // Nothing may stay selected once the objects are gone, or a drag would go on from an emptied
    // cell.
    _selectedEditorCell = nullptr;
    _cells->Clear();
}

void EditorRoadController::Remove()
{
    if (IsDisposed() || !_view)
        return;
    _selectedEditorCell = nullptr;
    // The rows go first, while the overlay and the view that hold their buttons and markers still
    // exist.
    _cells->SetTotalRows(0);
    _overlay->GetEntity().DestroyNow();
    _view->GetEntity().DestroyNow();
    _overlay = nullptr;
    // Null tells the remaining handlers that the road is gone, should an event still reach them.
    _view = nullptr;
    // Sent after the view is destroyed, so the level controller measures a track without this
    // road, and before Dispose, while this controller can still dispatch.
    DispatchEvent(EditorEvents::SegmentRemoved);
    Dispose();
}

void EditorRoadController::OnSaveLevel()
{
    // The level must already have a place in the list, because the road adds itself to that level
    // below.
    if (_model.LevelNumber < 0 || _model.LevelNumber >= _levels.GetTotalLevels(_model.LevelType))
        return;
    // A road that already has a record writes into it again; otherwise a new one is made. Its id
    // is kept in Data.Value, so the next save finds the same record.
    const auto road =
        _levels.HasRoadData(Data.Value) ? _levels.GetRoadData(Data.Value) : _levels.CreateRoadData();
    road->SetProfileType(_profileType);
    road->Steps = _totalSteps;
    Data.Value = road->Id();
    if (_lava)
        _lava->SetRoadId(road->Id());
    // The objects in grid order, the road's type for replays, and its pit from its lava cells.
    Game::DataTypes::SaveRoad(*road, _cells->Objects(), _model.LevelType, _model.LevelNumber);
    // The road just appends itself, so the track's order in the level is the order in which the
    // segments' handlers run.
    _levels.GetEditorLevelData(_model.LevelNumber, _model.LevelType)
        ->Segments.emplace_back(Game::DataTypes::LevelSegmentType::Road, road->Id());
}

} // namespace LevelEditor::Controllers
