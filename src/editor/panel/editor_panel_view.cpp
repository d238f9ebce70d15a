/*
 * Gathers the toolbar's buttons into signals and shows the state it is handed. The plain buttons
 * forward their clicks unchanged, while a tool or colour button first marks itself in its row and
 * then reports its index. The setters change only what is shown and raise no signal, so a
 * controller can call them without hearing itself.
 */
#include "editor/panel/editor_panel_view.h"

#include <fmt/format.h>

namespace LevelEditor::Views {

namespace {

template <size_t N>
void SelectOnly(const std::array<Components::EditorSelectableButton*, N>& row, int32_t index)
{
    // Passes over the whole row, so the earlier selection is cleared without being remembered.
    for (size_t i = 0; i < N; ++i)
        row[i]->SetSelected(static_cast<int32_t>(i) == index);
}

} // namespace

void EditorPanelView::Created()
{
    _newButton.Clicked.ForwardTo(this, NewPressed);
    _openButton.Clicked.ForwardTo(this, OpenPressed);
    _saveButton.Clicked.ForwardTo(this, SavePressed);
    _playButton.Clicked.ForwardTo(this, PlayPressed);
    _snapXButton.Clicked.ForwardTo(this, SnapXPressed);
    _snapZButton.Clicked.ForwardTo(this, SnapZPressed);
    // The index is captured by value for each button, as the loop variable is gone by the time of
    // a click.
    for (size_t i = 0; i < _toolButtons.size(); ++i)
        _toolButtons[i]->Clicked.AddListener(this, [this, index = static_cast<int32_t>(i)] {
            SetToolIndex(index);
            ToolChanged.Invoke(index);
        });
    for (size_t i = 0; i < _colorButtons.size(); ++i)
        _colorButtons[i]->Clicked.AddListener(this, [this, index = static_cast<int32_t>(i)] {
            SetColorIndex(index);
            ColorChanged.Invoke(index);
        });
    SetToolIndex(0);
    ToolChanged.Invoke(0);
    SetColorIndex(0);
    ColorChanged.Invoke(0);
}

void EditorPanelView::SetToolIndex(int32_t index)
{
    SelectOnly(_toolButtons, index);
}

void EditorPanelView::SetColorIndex(int32_t index)
{
    SelectOnly(_colorButtons, index);
}

std::string EditorPanelView::SnapText(float value)
{
    // Exactly 1 has its text written out, so it keeps its decimal whatever the formatter would
    // give.
    return value == 1.0f ? "1.0" : fmt::format("{}", value);
}

void EditorPanelView::SetSnapValue(Components::EditorTextButton& button, float value)
{
    button.SetText(SnapText(value));
}

void EditorPanelView::SetLevelNumber(int32_t number)
{
    _levelNumberText.SetText(std::to_string(number));
}

} // namespace LevelEditor::Views
