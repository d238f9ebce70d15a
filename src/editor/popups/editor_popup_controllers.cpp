/*
 * Connects the editor's popups to its events: a request event shows a popup, and its confirm
 * button raises the resulting event or runs a stored action. Choices made in between are held in
 * the controller, except the save popup's level type, which goes straight into the shared model.
 * The popups never touch the track themselves; whoever hears NewLevel, SaveLevel, LoadLevel or
 * CreateSegment does the work.
 */
#include "editor/popups/editor_popup_controllers.h"

#include "editor/data/editor_events.h"

#include <algorithm>

namespace LevelEditor::Controllers {

using Data::EditorEvents;
using Game::Constants::LevelType;

EditorBasePopupController::EditorBasePopupController(Views::EditorBasePopupView& view) : _baseView(view)
{
    // Cancel only hides the popup; derived controllers add their own OK handling on the same view.
    _baseView.CancelPressed.AddListener(this, [this] { _baseView.Hide(); });
}

EditorNewLevelPopupController::EditorNewLevelPopupController(Views::EditorNewLevelPopupView& view)
    : EditorBasePopupController(view)
{
    AddListener(EditorEvents::NewLevelDialog, [this] { _baseView.Show(); });
    _baseView.OkPressed.AddListener(this, [this] {
        DispatchEvent(EditorEvents::NewLevel);
        _baseView.Hide();
    });
}

EditorSaveLevelPopupController::EditorSaveLevelPopupController(Views::EditorSaveLevelPopupView& view,
                                                               Data::EditorModel& model)
    : EditorBasePopupController(view), _view(view), _model(model)
{
    AddListener(EditorEvents::SaveLevelDialog, [this](const std::function<void()>& callback) {
        // Replaced at each opening, so an action left over from a cancelled save cannot run after
        // a later one.
        _callback = callback;
        _view.SelectType(_model.LevelType);
        _view.Show();
    });
    _view.LevelTypeChanged.AddListener(this, &EditorSaveLevelPopupController::OnTypeChanged);
    _view.OkPressed.AddListener(this, &EditorSaveLevelPopupController::OnOk);
}

void EditorSaveLevelPopupController::OnTypeChanged(LevelType type)
{
    // SaveLevel carries no payload, so the chosen type must be in the model before OK is pressed.
    _model.LevelType = type;
    _view.SelectType(type);
}

void EditorSaveLevelPopupController::OnOk()
{
    // The save is raised first and the popup hidden before the action runs, so an action that
    // starts a play-test comes after the save request, and one that shows this popup again is not
    // undone by the hide.
    DispatchEvent(EditorEvents::SaveLevel);
    _view.Hide();
    // A copy: the action may ask for the popup again, which replaces the stored one.
    if (const std::function<void()> callback = _callback)
        callback();
}

EditorOpenLevelPopupController::EditorOpenLevelPopupController(Views::EditorOpenLevelPopupView& view,
                                                               Data::EditorModel& model,
                                                               Game::DataTypes::LevelsData& levels)
    : EditorBasePopupController(view), _view(view), _model(model), _levels(levels)
{
    AddListener(EditorEvents::OpenLevelDialog, [this] {
        ChooseType(_model.LevelType);
        _view.Show();
    });
    AddListener(EditorEvents::LevelSaved, [this] { _view.SelectLevel(RebuildList()); });
    _view.LevelTypeChanged.AddListener(this, &EditorOpenLevelPopupController::ChooseType);
    _view.LevelClicked.AddListener(this, [this](int32_t index) {
        _view.SelectLevel(index);
        _levelNumber = index;
    });
    _view.OkPressed.AddListener(this, &EditorOpenLevelPopupController::OnOk);
}

void EditorOpenLevelPopupController::ChooseType(LevelType type)
{
    // The type being browsed is kept apart from the model's, so looking through another list and
    // cancelling leaves the open level's type unchanged.
    _levelType = type;
    _view.SelectType(type);
    // With three levels listed, an open level 7 marks button 2 and a new level's -1 marks button
    // 0. The empty list is handled apart because std::clamp needs its upper bound, here -1, to be
    // no less than the lower.
    const int32_t count = RebuildList();
    // The open level's button, or the last one when the open level lies beyond this type's list.
    _view.SelectLevel(count == 0 ? 0 : std::clamp(_model.LevelNumber, 0, count - 1));
}

/// The number of levels listed.
int32_t EditorOpenLevelPopupController::RebuildList()
{
    const int32_t count = _levels.GetTotalLevels(_levelType);
    _view.SetLevelCount(count);
    return count;
}

void EditorOpenLevelPopupController::OnOk()
{
    // A number at or past the end of the chosen list loads nothing and leaves the popup open: with
    // three levels, 2 is accepted and 3 is not. An empty list refuses 0 as well.
    if (_levelNumber >= _levels.GetTotalLevels(_levelType))
        return;
    DispatchEvent(EditorEvents::LoadLevel, Data::EditorLevelData{_levelNumber, _levelType});
    _view.Hide();
}

EditorDialogPopupController::EditorDialogPopupController(Views::EditorDialogPopupView& view) : _view(view)
{
    AddListener(EditorEvents::ShowDialog, [this](const Data::EditorDialogData& dialog) {
        _view.SetMessage(dialog.Message);
        _view.Show();
        _callback = dialog.Callback;
    });
    _view.OkPressed.AddListener(this, [this] {
        // Hiding and emptying the stored action come before the call, so an action that asks a
        // further question keeps its new dialog on screen and its new callback in place.
        _view.Hide();
        if (const std::function<void()> callback = std::exchange(_callback, {}))
            callback();
    });
    _view.CancelPressed.AddListener(this, [this] {
        _view.Hide();
        // Drops the refused action together with whatever it captured.
        _callback = {};
    });
}

EditorCreateSegmentPopupController::EditorCreateSegmentPopupController(
    Views::EditorCreateSegmentPopupView& view)
    : _view(view)
{
    AddListener(EditorEvents::CreateSegmentDialog, [this](int32_t index) {
        // The position is remembered from the request until Create is pressed, as the popup itself
        // only reports a type.
        _segmentIndex = index;
        _view.Show();
        // The type chosen last is offered again, since it is kept between openings and a cancel
        // does not reset it.
        _view.SelectType(static_cast<int32_t>(_segmentType));
    });
    _view.TypeChanged.AddListener(this,
                                  [this](int32_t type) { _segmentType = Data::EditorSegmentType(type); });
    _view.CreatePressed.AddListener(this, [this] {
        DispatchEvent(EditorEvents::CreateSegment,
                      Data::EditorCreateSegmentData{_segmentIndex, _segmentType});
        _view.Hide();
    });
    _view.CancelPressed.AddListener(this, [this] { _view.Hide(); });
}

} // namespace LevelEditor::Controllers
