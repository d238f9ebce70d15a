#pragma once

#include "editor/components/editor_buttons.h"
#include "engine/canvas/text.h"

#include <array>
#include <cstdint>
#include <string>

/// The editor's toolbar: New, Open, Save and Play, the six drawing tools (a button's index is its
/// EditorTool), the two snap buttons, the three mob colours (index = ColorType) and the number of the
/// open level.
namespace LevelEditor::Views {

struct EditorPanelViewParts {
    Components::EditorButton& _newButton;
    Components::EditorButton& _openButton;
    Components::EditorButton& _saveButton;
    Components::EditorButton& _playButton;
    /// Cursor, Erase, Gem, Mob, Key, Lava.
    std::array<Components::EditorSelectableButton*, 6> _toolButtons;
    Components::EditorTextButton& _snapXButton;
    Components::EditorTextButton& _snapZButton;
    /// Green, red, yellow.
    std::array<Components::EditorSelectableButton*, 3> _colorButtons;
    Engine::Ui::Text& _levelNumberText;
};

class EditorPanelView : public Engine::WithParts<EditorPanelViewParts> {
public:
    using WithParts::WithParts;

    Engine::Signal<> NewPressed;
    Engine::Signal<> OpenPressed;
    Engine::Signal<> SavePressed;
    Engine::Signal<> PlayPressed;
    Engine::Signal<> SnapXPressed;
    Engine::Signal<> SnapZPressed;
    /// A click on a tool or colour button; payload = its index.
    Engine::Signal<int32_t> ToolChanged;
    Engine::Signal<int32_t> ColorChanged;

    /// Selects that button of the row alone; an index outside the row deselects them all.
    void SetToolIndex(int32_t index);
    void SetColorIndex(int32_t index);
    void SetSnapX(float value) { SetSnapValue(_snapXButton, value); }
    void SetSnapZ(float value) { SetSnapValue(_snapZButton, value); }
    void SetSnapValue(Components::EditorTextButton& button, float value);
    void SetLevelNumber(int32_t number);

    /// "1.0" for exactly 1, otherwise the number's shortest text ("0.5", "0.25").
    static std::string SnapText(float value);

protected:
    void Created() override;
};

} // namespace LevelEditor::Views
