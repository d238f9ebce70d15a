/*
 * Builds the panel's rows of buttons and turns clicks into the signals that the controller listens
 * to. Created hides the content and forwards the fixed buttons, Started adds the regular levels,
 * and the controller supplies the creative levels and the colours. Buttons carry their position in
 * the row, which is what the signals send. The lists of buttons serve only to light one and put
 * out the others.
 */
#include "ui/debug/debug_panel_view.h"

#include <string>

namespace Game::Views::Debug {

using Components::Buttons::ToggleButton;
using Components::Buttons::ToggleTextButton;
using Constants::LevelType;

void DebugPanelView::Created()
{
    _content.SetActive(false);
    _openButton.Clicked.AddListener(this, [this] { OpenClicked.Invoke(); });
    _closeButton.Clicked.AddListener(this, [this] { CloseClicked.Invoke(); });
    _consoleButton.Clicked.AddListener(this, [this] { ConsoleClicked.Invoke(); });
    _moneyButton.Clicked.AddListener(this, [this] { MoneyClicked.Invoke(); });
    _cleanupButton.Clicked.AddListener(this, [this] { CleanupClicked.Invoke(); });
}

// The check keeps a second start from adding the row again. Until this has run, HighlightLevel
// finds no regular buttons to light.
void DebugPanelView::Started()
{
    if (_regularButtons.empty())
        AddLevelButtons(_regularLevelsLayout, LevelType::Regular, TotalLevels, _regularButtons);
}

// Adds to the row without clearing it, unlike the colour rows, so it is to be called once for a
// view.
void DebugPanelView::CreateCreativeLevelButtons(int count)
{
    _creativeLevelsRow.SetActive(count > 0);
    AddLevelButtons(_creativeLevelsLayout, LevelType::Creative, count, _creativeButtons);
}

void DebugPanelView::AddLevelButtons(Engine::Entity& layout, LevelType type, int count,
                                     std::vector<ToggleTextButton*>& buttons)
{
    for (int i = 0; i < count; ++i) {
        ToggleTextButton& button = _levelButtonTemplate.Instantiate(&layout);
        button.SetText(std::to_string(i + 1));
        button.SetToggle(false);
        // The type and index are captured by value, as the loop is long over when the click comes.
        // The label counts from 1 and the level from 0: the button that reads 1 sends Level 0.
        button.Clicked.AddListener(this,
                                   [this, type, i] { LevelClicked.Invoke({.Type = type, .Level = i}); });
        buttons.push_back(&button);
    }
}

// Goes through both rows, so that moving from a regular level to a creative one also puts out the
// regular button. For creative level 2, only the creative button that reads 3 is lit.
void DebugPanelView::HighlightLevel(LevelType type, int level)
{
    for (const LevelType row : {LevelType::Regular, LevelType::Creative}) {
        const auto& buttons = LevelButtons(row);
        for (size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->SetToggle(row == type && static_cast<int>(i) == level);
    }
}

// An index outside the list puts out the whole row.
void DebugPanelView::Light(const std::vector<ToggleButton*>& buttons, int index)
{
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->SetToggle(static_cast<int>(i) == index);
}

// Destroys whatever lies in the layout, including children this view did not add. The list must be
// emptied too, or Light would reach buttons that have been destroyed.
void DebugPanelView::ClearColorButtons(Engine::Entity& layout, std::vector<ToggleButton*>& buttons)
{
    for (const auto& child : layout.Children())
        child->Destroy();
    buttons.clear();
}

// Replaces the whole row, so it can be called again with other colours.
void DebugPanelView::SetWaterColors(const std::vector<std::pair<Engine::Color, Engine::Color>>& colors)
{
    ClearColorButtons(_waterLayout, _waterButtons);
    for (size_t i = 0; i < colors.size(); ++i) {
        auto& button = _twoColorsButtonTemplate.Instantiate(&_waterLayout);
        button.SetColors(colors[i].first, colors[i].second);
        // Lights the pressed button before the signal, so the row is already right when the
        // listeners run.
        button.Clicked.AddListener(this, [this, i] {
            Light(_waterButtons, static_cast<int>(i));
            WaterClicked.Invoke(static_cast<int>(i));
        });
        _waterButtons.push_back(&button);
    }
    // Only lights the button; no WaterClicked is raised, so the scenery does not change. With no
    // colours this does nothing.
    Light(_waterButtons, 0);
}

void DebugPanelView::SetSkyColors(const std::vector<Engine::Color>& colors)
{
    ClearColorButtons(_skyLayout, _skyButtons);
    for (size_t i = 0; i < colors.size(); ++i) {
        auto& button = _oneColorButtonTemplate.Instantiate(&_skyLayout);
        button.SetColor(colors[i]);
        button.Clicked.AddListener(this, [this, i] {
            Light(_skyButtons, static_cast<int>(i));
            SkyClicked.Invoke(static_cast<int>(i));
        });
        _skyButtons.push_back(&button);
    }
    Light(_skyButtons, 0);
}

// Shares the two-colour template with the water row; the controller passes the floor's colour
// first and the borders' second.
void DebugPanelView::SetPathColors(const std::vector<std::pair<Engine::Color, Engine::Color>>& colors)
{
    ClearColorButtons(_pathLayout, _pathButtons);
    for (size_t i = 0; i < colors.size(); ++i) {
        auto& button = _twoColorsButtonTemplate.Instantiate(&_pathLayout);
        button.SetColors(colors[i].first, colors[i].second);
        button.Clicked.AddListener(this, [this, i] {
            Light(_pathButtons, static_cast<int>(i));
            PathClicked.Invoke(static_cast<int>(i));
        });
        _pathButtons.push_back(&button);
    }
    Light(_pathButtons, 0);
}

} // namespace Game::Views::Debug
