/*
 * Turns button clicks into the popups' signals and keeps button highlights in step with choices.
 * On Created, each popup routes its own buttons' clicks to signals such as OkPressed, so listeners
 * need not know the buttons. Level-type and level clicks only raise a signal here; the highlight
 * moves when SelectType or SelectLevel is called. Showing and hiding touch nothing but the
 * entity's active flag, so highlights, text and list buttons survive between showings.
 */
#include "editor/popups/editor_popup_views.h"

#include "engine/scene/entity.h"

namespace LevelEditor::Views {

using Game::Constants::LevelType;

namespace {

// Sets every button's state, not just the chosen one, so no earlier selection lingers. An index
// that matches no button, such as -1, clears the whole row.
template <class Row>
void SelectOnly(const Row& row, int32_t index)
{
    for (size_t i = 0; i < row.size(); ++i)
        row[i]->SetSelected(static_cast<int32_t>(i) == index);
}

// Each listener copies its own i but holds changed by reference, so the signal must live as long
// as the listener can be called. A click on button 1 raises LevelType(1), so the array order must
// follow the enum's values.
void Wire(const LevelTypeButtons& buttons, Engine::Component& owner, Engine::Signal<LevelType>& changed)
{
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->Clicked.AddListener(&owner, [&changed, i] { changed.Invoke(LevelType(i)); });
}

} // namespace

bool EditorBasePopupView::IsShown() const
{
    return GetEntity().IsActiveSelf();
}

void EditorBasePopupView::Show()
{
    GetEntity().SetActive(true);
}

void EditorBasePopupView::Hide()
{
    GetEntity().SetActive(false);
}

void EditorBasePopupView::Created()
{
    _okButton.Clicked.ForwardTo(this, OkPressed);
    _cancelButton.Clicked.ForwardTo(this, CancelPressed);
}

void EditorSaveLevelPopupView::Created()
{
    // The override replaces the base version, so without this call OK and Cancel would raise
    // nothing.
    EditorBasePopupView::Created();
    Wire(_typeButtons, *this, LevelTypeChanged);
}

void EditorSaveLevelPopupView::SelectType(LevelType type)
{
    SelectOnly(_typeButtons, static_cast<int32_t>(type));
}

void EditorOpenLevelPopupView::Created()
{
    EditorBasePopupView::Created();
    Wire(_typeButtons, *this, LevelTypeChanged);
}

void EditorOpenLevelPopupView::SelectType(LevelType type)
{
    SelectOnly(_typeButtons, static_cast<int32_t>(type));
}

void EditorOpenLevelPopupView::SetLevelCount(int32_t count)
{
    // A negative count is treated as 0; compared directly, an empty list would still satisfy 0 >
    // -1 and back() would be called on an empty vector.
    while (static_cast<int32_t>(_levelButtons.size()) > std::max(count, 0)) {
        _levelButtons.back()->GetEntity().Destroy();
        _levelButtons.pop_back();
    }
    while (static_cast<int32_t>(_levelButtons.size()) < count) {
        // Taken before the push, so it equals the button's final place. Buttons leave only from
        // the end, so captured indexes stay right: going from 3 to 5 adds indexes 3 and 4,
        // labelled "4" and "5".
        const auto index = static_cast<int32_t>(_levelButtons.size());
        Components::EditorTextButton& button = _levelButtonTemplate.Instantiate(&_levelsContainer);
        button.Clicked.AddListener(this, [this, index] { LevelClicked.Invoke(index); });
        _levelButtons.push_back(&button);
    }
    for (size_t i = 0; i < _levelButtons.size(); ++i)
        _levelButtons[i]->SetText(std::to_string(i + 1));
    _mainRect.Refresh();
}

void EditorOpenLevelPopupView::SelectLevel(int32_t index)
{
    SelectOnly(_levelButtons, index);
}

void EditorDialogPopupView::Created()
{
    _okButton.Clicked.ForwardTo(this, OkPressed);
    _cancelButton.Clicked.ForwardTo(this, CancelPressed);
}

void EditorDialogPopupView::SetMessage(const std::string& message)
{
    _messageText.SetText(message);
}

bool EditorDialogPopupView::IsShown() const
{
    return GetEntity().IsActiveSelf();
}

void EditorDialogPopupView::Show()
{
    GetEntity().SetActive(true);
}

void EditorDialogPopupView::Hide()
{
    GetEntity().SetActive(false);
}

void EditorCreateSegmentPopupView::Created()
{
    _createButton.Clicked.ForwardTo(this, CreatePressed);
    _cancelButton.Clicked.ForwardTo(this, CancelPressed);
    for (size_t i = 0; i < _typeButtons.size(); ++i)
        _typeButtons[i]->Clicked.AddListener(this,
                                             [this, index = static_cast<int32_t>(i)] { SelectType(index); });
    // Raises TypeChanged as well as highlighting, so a listener added after Created misses this
    // first choice.
    SelectType(0);
}

void EditorCreateSegmentPopupView::SelectType(int32_t index)
{
    SelectOnly(_typeButtons, index);
    TypeChanged.Invoke(index);
}

bool EditorCreateSegmentPopupView::IsShown() const
{
    return GetEntity().IsActiveSelf();
}

void EditorCreateSegmentPopupView::Show()
{
    GetEntity().SetActive(true);
}

void EditorCreateSegmentPopupView::Hide()
{
    GetEntity().SetActive(false);
}

} // namespace LevelEditor::Views
