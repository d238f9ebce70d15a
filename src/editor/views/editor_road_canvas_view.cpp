/*
 * Relays a road overlay's button clicks as signals and runs its profile chooser. The chooser's
 * panel is opened and closed entirely here, while the chosen profile is stored, shown on the
 * toggles and announced through ProfileChanged.
 */
#include "editor/views/editor_road_canvas_view.h"

#include "engine/scene/entity.h"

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
        // The choice is made on Pressed and the panel closes on Clicked. The toggles and icon are
        // updated before the signal, so listeners already see the new CurrentProfile.
        _profileButtons[i]->Pressed.AddListener(this, [this, profile] {
            SetCurrentProfile(profile);
            ProfileChanged.Invoke(profile);
        });
        _profileButtons[i]->Clicked.AddListener(this, [this] { _profilesPanel.SetActive(false); });
    }
    _profilesPanel.SetActive(false);
    SetCurrentProfile(0);
}

bool EditorRoadCanvasView::IsProfilesPanelOpen() const
{
    return _profilesPanel.IsActiveSelf();
}

// Raises no signal, so code can set the profile without triggering ProfileChanged. A value without
// a button is still stored, but turns every toggle off and leaves the icon as it was.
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
