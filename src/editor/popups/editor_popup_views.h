#pragma once

#include "editor/components/editor_buttons.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object_template.h"
#include "game/data/game_enums.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// The editor's popups. Each shows and hides by switching its own entity on and off, and none holds
/// the rest of the editor back. Their type buttons are indexed by LevelType (Regular, GemRush,
/// Creative) or by EditorSegmentType.
namespace LevelEditor::Views {

struct EditorBasePopupViewParts {
    Components::EditorButton& _okButton;
    Components::EditorButton& _cancelButton;
};

/// A popup with OK and Cancel.
class EditorBasePopupView : public Engine::WithParts<EditorBasePopupViewParts> {
public:
    using WithParts::WithParts;

    Engine::Signal<> OkPressed;
    Engine::Signal<> CancelPressed;

    bool IsShown() const;
    void Show();
    void Hide();

protected:
    void Created() override;
};

class EditorNewLevelPopupView : public EditorBasePopupView {
public:
    using EditorBasePopupView::EditorBasePopupView;
};

using LevelTypeButtons = std::array<Components::EditorTextButton*, 3>;

struct EditorSaveLevelPopupViewParts {
    LevelTypeButtons _typeButtons;
};

class EditorSaveLevelPopupView
    : public Engine::WithParts<EditorSaveLevelPopupViewParts, EditorBasePopupView> {
public:
    using WithParts::WithParts;

    Engine::Signal<Game::Constants::LevelType> LevelTypeChanged;

    /// Selects that type's button alone; none for a type without a button (BigBoss).
    void SelectType(Game::Constants::LevelType type);

protected:
    void Created() override;
};

struct EditorOpenLevelPopupViewParts {
    LevelTypeButtons _typeButtons;
    /// The level buttons' parent, which lays them out.
    Engine::Entity& _levelsContainer;
    Engine::ObjectTemplate<Components::EditorTextButton> _levelButtonTemplate;
    /// Laid out again whenever the list changes.
    Engine::Ui::RectTransform& _mainRect;
};

class EditorOpenLevelPopupView
    : public Engine::WithParts<EditorOpenLevelPopupViewParts, EditorBasePopupView> {
public:
    using WithParts::WithParts;

    Engine::Signal<Game::Constants::LevelType> LevelTypeChanged;
    /// Payload = the button's index.
    Engine::Signal<int32_t> LevelClicked;

    void SelectType(Game::Constants::LevelType type);
    /// Drops buttons from the end or adds them, labelled "1" to count, then lays the popup out again.
    void SetLevelCount(int32_t count);
    /// Highlights that level's button alone; none for an index outside the list.
    void SelectLevel(int32_t index);
    const std::vector<Components::EditorTextButton*>& LevelButtons() const { return _levelButtons; }

protected:
    void Created() override;

private:
    std::vector<Components::EditorTextButton*> _levelButtons;
};

struct EditorDialogPopupViewParts {
    Engine::Ui::Text& _messageText;
    Components::EditorButton& _okButton;
    Components::EditorButton& _cancelButton;
};

/// A question with OK and Cancel.
class EditorDialogPopupView : public Engine::WithParts<EditorDialogPopupViewParts> {
public:
    using WithParts::WithParts;

    Engine::Signal<> OkPressed;
    Engine::Signal<> CancelPressed;

    void SetMessage(const std::string& message);
    const std::string& Message() const { return _messageText.GetText(); }
    bool IsShown() const;
    void Show();
    void Hide();

protected:
    void Created() override;
};

struct EditorCreateSegmentPopupViewParts {
    /// Road, Circle, Fork.
    std::array<Components::EditorTextButton*, 3> _typeButtons;
    Components::EditorButton& _createButton;
    Components::EditorButton& _cancelButton;
};

/// Chooses what kind of segment an add button inserts.
class EditorCreateSegmentPopupView : public Engine::WithParts<EditorCreateSegmentPopupViewParts> {
public:
    using WithParts::WithParts;

    Engine::Signal<> CreatePressed;
    Engine::Signal<> CancelPressed;
    /// Payload = the EditorSegmentType's value.
    Engine::Signal<int32_t> TypeChanged;

    void SelectType(int32_t index);
    bool IsShown() const;
    void Show();
    void Hide();

protected:
    void Created() override;
};

} // namespace LevelEditor::Views
