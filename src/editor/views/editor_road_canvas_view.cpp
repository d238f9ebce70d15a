#include "editor/views/editor_road_canvas_view.h"

#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/entity.h"

#include <algorithm>

namespace LevelEditor::Views {

void EditorRoadCanvasView::Created()
{
    _plusButton.Clicked.AddListener(this, [this] { PlusPressed.Invoke(); });
    _minusButton.Clicked.AddListener(this, [this] { MinusPressed.Invoke(); });
    _clearButton.Clicked.AddListener(this, [this] { ClearPressed.Invoke(); });
    _settingsButton.Clicked.AddListener(this, [this] { SettingsPressed.Invoke(); });
    _removeButton.Clicked.AddListener(this, [this] { RemovePressed.Invoke(); });
    _profilesButton.Clicked.AddListener(this,
                                        [this] { _profilesPanel.SetActive(!_profilesPanel.IsActiveSelf()); });
    for (size_t i = 0; i < _profileButtons.size(); ++i) {
        const auto profile = static_cast<int32_t>(i);
        _profileButtons[i]->Pressed.AddListener(this, [this, profile] {
            SetCurrentProfile(profile);
            ProfileChanged.Invoke(profile);
        });
        _profileButtons[i]->Clicked.AddListener(this, [this] { _profilesPanel.SetActive(false); });
    }
    _profilesPanel.SetActive(false);
    SetCurrentProfile(0);
}

void EditorRoadCanvasView::LayOutGrid(int columns, Engine::Vec2 cellSize)
{
    // Between the grid's edge and the buttons, and between the buttons and the profiles.
    constexpr float Gap = 4;
    _grid.columns = columns;
    _grid.cellSize = cellSize;
    const float gridWidth = static_cast<float>(columns) * cellSize.x +
                            static_cast<float>(std::max(columns - 1, 0)) * _grid.spacing.x;
    const float buttonsHalf = _buttonsPanel.SizeDelta().x * 0.5f;
    const float buttonsX = gridWidth * 0.5f + Gap + buttonsHalf;
    _buttonsPanel.SetAnchoredPosition({buttonsX, _buttonsPanel.AnchoredPosition().y});
    // The profiles open over the grid, beside the button that opens them; the cells under them do not
    // take the pointer while they are open.
    Engine::Ui::RectTransform& profiles = Engine::Ui::RectOf(_profilesPanel);
    profiles.SetAnchoredPosition(
        {buttonsX - buttonsHalf - Gap - profiles.SizeDelta().x * 0.5f, profiles.AnchoredPosition().y});
}

bool EditorRoadCanvasView::IsProfilesPanelOpen() const
{
    return _profilesPanel.IsActiveSelf();
}

void EditorRoadCanvasView::SetCurrentProfile(int32_t profile)
{
    _profile = profile;
    for (size_t i = 0; i < _profileButtons.size(); ++i) {
        _profileButtons[i]->SetToggle(static_cast<int32_t>(i) == profile);
        if (static_cast<int32_t>(i) == profile)
            if (auto sprite = _profileButtons[i]->IconSprite())
                _profileIcon.SetSprite(sprite);
    }
}

} // namespace LevelEditor::Views
