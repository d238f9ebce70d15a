/*
 * Turns toolbar clicks and key presses into changes of the shared editor model and into editor
 * events. Clicks arrive through the view's signals, keys through the per-frame update, and both
 * end in the same few handlers. Dialogs, saving and play-tests are only requested here by event;
 * other controllers carry them out. The level number goes the other way: it is read back from the
 * model once a load or a save is announced.
 */
#include "editor/panel/editor_panel_controller.h"

#include "editor/data/editor_events.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"

#include <functional>

namespace LevelEditor::Controllers {

using Data::EditorEvents;
using Data::EditorTool;
using Engine::Key;
using Game::Constants::ColorType;

EditorPanelController::EditorPanelController(Views::EditorPanelView& view, Data::EditorModel& model)
    : _view(view), _model(model)
{
    _view.NewPressed.AddListener(this, [this] { DispatchEvent(EditorEvents::NewLevelDialog); });
    _view.OpenPressed.AddListener(this, [this] { DispatchEvent(EditorEvents::OpenLevelDialog); });
    // The empty function means that nothing further runs once the level is saved.
    _view.SavePressed.AddListener(
        this, [this] { DispatchEvent(EditorEvents::SaveLevelDialog, std::function<void()>()); });
    _view.PlayPressed.AddListener(this, [this] { DispatchEvent(EditorEvents::StartSimulation); });
    _view.ToolChanged.AddListener(this, &EditorPanelController::OnToolClicked);
    // The view has already marked the clicked button, so only the model needs the new colour.
    _view.ColorChanged.AddListener(this, [this](int32_t color) { _model.ActiveColor = ColorType(color); });
    _view.SnapXPressed.AddListener(this, &EditorPanelController::OnSnapX);
    _view.SnapZPressed.AddListener(this, &EditorPanelController::OnSnapZ);
    AddListener(EditorEvents::LevelLoaded, &EditorPanelController::ShowLevelNumber);
    AddListener(EditorEvents::LevelSaved, &EditorPanelController::ShowLevelNumber);
}

void EditorPanelController::OnInitialized()
{
    // Pushes the model's starting snaps to the buttons, which otherwise change only when a snap is
    // stepped.
    UpdateSnap();
    // A stored number that names no tool counts as none stored.
    const int stored = Engine::Preferences::GetInt(LastToolKey, static_cast<int>(EditorTool::Mob));
    // The range check comes before the cast, because the stored number later serves as a toolbar
    // index. With tools 0 to 5, a stored 5 selects Lava, while 6 or -1 falls back to Mob.
    const bool isTool =
        stored >= static_cast<int>(EditorTool::Cursor) && stored <= static_cast<int>(EditorTool::Lava);
    SelectTool(isTool ? EditorTool(stored) : EditorTool::Mob);
}

void EditorPanelController::SelectTool(EditorTool tool)
{
    _model.ActiveTool = tool;
    _view.SetToolIndex(static_cast<int32_t>(tool));
    DispatchEvent(EditorEvents::ToolChanged, tool);
}

void EditorPanelController::SelectColor(ColorType color)
{
    _model.ActiveColor = color;
    _view.SetColorIndex(static_cast<int32_t>(color));
}

// Unlike SelectTool, this stores the choice and leaves the toolbar alone, since the view selects
// the button before it raises the signal. A tool picked by key is therefore not remembered for the
// next start.
void EditorPanelController::OnToolClicked(int32_t tool)
{
    _model.ActiveTool = EditorTool(tool);
    Engine::Preferences::SetInt(LastToolKey, tool);
    DispatchEvent(EditorEvents::ToolChanged, EditorTool(tool));
}

void EditorPanelController::OnSnapX()
{
    _model.SnapX = Data::EditorSnap::GetNextValue(_model.SnapX);
    UpdateSnap();
}

void EditorPanelController::OnSnapZ()
{
    _model.SnapZ = Data::EditorSnap::GetNextValue(_model.SnapZ);
    UpdateSnap();
}

// Refreshes both buttons whichever snap changed, then announces it without a payload, so listeners
// read the steps from the model.
void EditorPanelController::UpdateSnap()
{
    _view.SetSnapX(_model.SnapX);
    _view.SetSnapZ(_model.SnapZ);
    DispatchEvent(EditorEvents::SnapSettingsChanged);
}

void EditorPanelController::ShowLevelNumber()
{
    // Levels are counted from 0 in the model and from 1 on the toolbar: index 4 shows as 5, and a
    // new level's -1 shows as 0.
    _view.SetLevelNumber(_model.LevelNumber + 1);
}

void EditorPanelController::OnSpace()
{
    DispatchEvent(_model.IsSimulationMode ? EditorEvents::StopSimulation : EditorEvents::StartSimulation);
}

void EditorPanelController::OnUpdate(float /*deltaTime*/)
{
    using Engine::Input::WentDown;
    using Engine::Input::WentUp;
    // Only the left-hand modifiers count.
    if (WentDown(Key::LeftCommand) || WentDown(Key::LeftControl))
        _cmdPressed = true;
    // Releasing either modifier ends the held state, and plain shortcuts work again in that same
    // frame.
    if (WentUp(Key::LeftCommand) || WentUp(Key::LeftControl)) {
        _cmdPressed = false;
    } else if (_cmdPressed) {
        if (WentDown(Key('s')))
            DispatchEvent(EditorEvents::SaveLevelDialog, std::function<void()>());
        // While a modifier is held the plain keys are ignored, so Control with X does not step the
        // snap.
        return;
    }

    // A shortcut with a single key names it twice, which lets the loop test both fields without a
    // special case.
    struct Shortcut {
        Key key;
        Key other;
        std::function<void()> action;
    };
    const auto tool = [this](EditorTool t) { return [this, t] { SelectTool(t); }; };
    const auto color = [this](ColorType c) { return [this, c] { SelectColor(c); }; };
    const Shortcut shortcuts[] = {
        {Key('x'), Key('x'), [this] { OnSnapX(); }},   {Key('z'), Key('z'), [this] { OnSnapZ(); }},
        {Key('c'), Key::F1, tool(EditorTool::Cursor)}, {Key('e'), Key::F2, tool(EditorTool::Erase)},
        {Key('g'), Key::F3, tool(EditorTool::Gem)},    {Key('r'), Key::F4, tool(EditorTool::Mob)},
        {Key('k'), Key::F5, tool(EditorTool::Key)},    {Key('l'), Key::F6, tool(EditorTool::Lava)},
        {Key('1'), Key('1'), color(ColorType::First)}, {Key('2'), Key('2'), color(ColorType::Second)},
        {Key('3'), Key('3'), color(ColorType::Third)}, {Key::Space, Key::Space, [this] { OnSpace(); }},
    };
    // The order of the table decides when several keys go down in one frame: X and C together step
    // the snap and leave the tool as it is.
    for (const Shortcut& shortcut : shortcuts)
        if (WentDown(shortcut.key) || WentDown(shortcut.other)) {
            shortcut.action();
            return;
        }
}

} // namespace LevelEditor::Controllers
