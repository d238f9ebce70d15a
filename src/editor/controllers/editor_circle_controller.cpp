/*
 * Runs one segment of the level being edited, shown twice: as a view in the level and as an
 * overlay of buttons on the top view. The constructor makes both, and OnInitialized then shows
 * what Data holds, after which the overlay's signals change Data and the view follows. Each late
 * update keeps the overlay level with the segment on the screen. Saving appends Data to the level,
 * and removal destroys both views before the controller disposes of itself.
 */
#include "editor/controllers/editor_circle_controller.h"

#include "editor/cameras/editor_camera_service.h"
#include "editor/data/editor_events.h"
#include "editor/views/editor_canvas_view.h"
#include "editor/views/editor_circle_canvas_view.h"
#include "editor/views/editor_circle_view.h"
#include "editor/views/editor_level_view.h"
#include "engine/scene/entity.h"

#include <algorithm>

namespace LevelEditor::Controllers {

using Data::EditorEvents;
using Game::DataTypes::LevelSegmentType;

// Data is not read here; whatever depends on it, such as the segment's place and picture, waits
// for OnInitialized.
EditorCircleController::EditorCircleController(Data::EditorModel& model, Data::EditorSettings& settings,
                                               Views::EditorCanvasView& canvas,
                                               Views::EditorLevelView& levelView,
                                               Game::DataTypes::LevelsData& levels,
                                               Services::EditorCameraService& cameras)
    : _model(model), _levels(levels), _cameras(cameras)
{
    _overlay = &settings.CircleCanvasTemplate.Instantiate(&canvas.TopView().GetEntity());
    _view = &settings.CircleTemplate.Instantiate(&levelView.Content());
    _overlay->SettingsPressed.AddListener(this, [] {});
    _overlay->RemovePressed.AddListener(this, &EditorCircleController::OnRemovePressed);
    _overlay->SwitchLeftPressed.AddListener(this, &EditorCircleController::SwitchLeft);
    _overlay->SwitchRightPressed.AddListener(this, &EditorCircleController::SwitchRight);
    _overlay->ValueChanged.AddListener(this, &EditorCircleController::OnValueChanged);
    AddListener(EditorEvents::SaveLevel, &EditorCircleController::OnSaveLevel);
    // Clearing the level removes the segment directly, without the question that the remove button
    // asks first.
    AddListener(EditorEvents::ClearLevel, &EditorCircleController::Remove);
}

void EditorCircleController::OnInitialized()
{
    // A negative index is raised to 0 before the cast, which would otherwise turn -1 into a huge
    // unsigned number. The view's place among its siblings then matches the segment's index.
    _view->GetEntity().SetSiblingIndex(static_cast<size_t>(std::max(Data.Index, 0)));
    ShowType();
    DispatchEvent(EditorEvents::SegmentCreated);
}

void EditorCircleController::OnDispose()
{
    // A segment disposed with its tree (the scene closing) leaves its views to the scene.
    _view = nullptr;
    _overlay = nullptr;
}

void EditorCircleController::OnLateUpdate(float /*deltaTime*/)
{
    // The views are null once the segment has been removed or disposed of.
    if (!_view)
        return;
    // The view's position is its near edge along z, so half its size is added: at z 10 with a size
    // of 4 the centre is 12. Only the screen y is used, so the overlay keeps its own x.
    const Engine::Vec3 centre = _view->GetEntity().Position() + Engine::Vec3(0, 0, _view->Size() * 0.5f);
    Engine::Entity& overlay = _overlay->GetEntity();
    Engine::Vec3 position = overlay.Position();
    position.y = _cameras.WorldToCanvasPosition(Data::EditorCameraType::Top, centre).y;
    overlay.SetPosition(position);
}

void EditorCircleController::ShowType()
{
    const auto found = std::find(Types.begin(), Types.end(), Data.Type);
    // A type that is not in Types counts as index 0 for later switching, but Data.Type itself
    // stays as it was and would be saved so.
    _segmentTypeIndex = found != Types.end() ? static_cast<int>(found - Types.begin()) : 0;
    // Everything is hidden first, so each case only has to show its own part and nothing of the
    // former type remains.
    _overlay->HideStepper();
    _view->HideAll();
    switch (Data.Type) {
    case LevelSegmentType::Painter: _view->ShowPainter(); break;
    case LevelSegmentType::Wall: _view->ShowWall(); break;
    case LevelSegmentType::RotatingCircle: _view->ShowRotatingCircle(); break;
    case LevelSegmentType::GemsCircle: _view->ShowGemsCircle(); break;
    case LevelSegmentType::Obstacle:
        _view->ShowObstacle(Data.Value);
        // Obstacles are numbered from 0, so the highest choice is one less than their count: 5
        // obstacles allow 0 to 4.
        _overlay->ShowStepper(_view->TotalObstacles() - 1, Data.Value);
        break;
    default: break;
    }
}

void EditorCircleController::Switch(int step)
{
    const int count = static_cast<int>(Types.size());
    // In C++ the remainder of a negative number is negative, so count is added before the second
    // one. With 5 types, going from index 0 by -1 gives -1, then 4, the last type.
    _segmentTypeIndex = ((_segmentTypeIndex + step) % count + count) % count;
    Data.Type = Types[static_cast<size_t>(_segmentTypeIndex)];
    ShowType();
}

void EditorCircleController::OnValueChanged(int32_t value)
{
    // Kept whatever the type is, since saving writes Value for every segment; only an obstacle's
    // picture depends on it.
    Data.Value = value;
    if (Data.Type == LevelSegmentType::Obstacle)
        _view->ShowObstacle(value);
}

void EditorCircleController::OnRemovePressed()
{
    DispatchEvent(EditorEvents::ShowDialog, Data::EditorDialogData{"Do you really want to remove segment?",
                                                                   Engine::Guarded(this, [this] {
                                                                       // The answer comes later than the press, and by then
                                                                       // the segment may have gone another way, such as by
                                                                       // ClearLevel.
                                                                       if (!IsDisposed())
                                                                           Remove();
                                                                   })});
}

void EditorCircleController::Remove()
{
    // Makes a second call harmless, whether the first came from the dialog or from clearing the
    // level.
    if (IsDisposed() || !_view)
        return;
    _overlay->GetEntity().DestroyNow();
    _view->GetEntity().DestroyNow();
    // Cleared before SegmentRemoved is sent, so a listener that leads back here stops at the test
    // above, and the views are already out of the scene when others hear of it.
    _view = nullptr;
    _overlay = nullptr;
    DispatchEvent(EditorEvents::SegmentRemoved);
    Dispose();
}

void EditorCircleController::OnSaveLevel()
{
    // Valid numbers run from 0 to the total less one; for any other, the segment writes nothing.
    if (_model.LevelNumber < 0 || _model.LevelNumber >= _levels.GetTotalLevels(_model.LevelType))
        return;
    // Each segment adds only its own entry, so their order in the level is the order in which the
    // controllers hear SaveLevel. The list is not emptied here.
    _levels.GetEditorLevelData(_model.LevelNumber, _model.LevelType)
        ->Segments.emplace_back(Data.Type, Data.Value);
}

} // namespace LevelEditor::Controllers
