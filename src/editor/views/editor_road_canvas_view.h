#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/signal.h"
#include "game/components/buttons/toggle_button.h"

#include <cstdint>
#include <vector>

namespace LevelEditor::Views {

struct EditorRoadCanvasViewParts {
    Engine::Ui::RectTransform& _rect;
    /// Holds the top view's cell buttons, row by row.
    Engine::Ui::GridLayoutGroup& _grid;
    /// The road's buttons beside the grid, with the profiles panel; the road keeps them in view.
    Engine::Ui::RectTransform& _sideButtons;
    Engine::Ui::Button& _plusButton;
    Engine::Ui::Button& _minusButton;
    Engine::Ui::Button& _clearButton;
    Engine::Ui::Button& _settingsButton;
    Engine::Ui::Button& _removeButton;
    Engine::Ui::Button& _profilesButton;
    Engine::Ui::Image& _profileIcon;
    Engine::Entity& _profilesPanel;
    /// By RoadProfileType value.
    std::vector<Game::Components::Buttons::ToggleButton*> _profileButtons;
};

/// A road segment's overlay on the top view: the grid of cell buttons, the length and clear buttons,
/// and the cross-section profile chooser.
class EditorRoadCanvasView : public Engine::WithParts<EditorRoadCanvasViewParts> {
public:
    using WithParts::WithParts;

    Engine::Signal<> PlusPressed;
    Engine::Signal<> MinusPressed;
    Engine::Signal<> ClearPressed;
    Engine::Signal<> SettingsPressed;
    Engine::Signal<> RemovePressed;
    Engine::Signal<int32_t> ProfileChanged;

    Engine::Ui::RectTransform& Rect() const { return _rect; }
    Engine::Ui::GridLayoutGroup& Grid() const { return _grid; }
    Engine::Ui::RectTransform& SideButtons() const { return _sideButtons; }
    /// That profile's toggle on and the others off, and its icon shown.
    void SetCurrentProfile(int32_t profile);
    int32_t CurrentProfile() const { return _profile; }
    bool IsProfilesPanelOpen() const;

protected:
    void Created() override;

private:
    int32_t _profile = 0;
};

} // namespace LevelEditor::Views
