#pragma once

#include "engine/canvas/button.h"
#include "engine/scene/object_template.h"
#include "game/components/buttons/toggle_button.h"
#include "game/components/debug_panel_switcher.h"
#include "game/components/range_slider.h"
#include "game/data/game_enums.h"

#include <vector>

namespace Game::DataTypes {

/// What a level button of the developer panel chooses.
struct DebugLoadLevelData {
    Constants::LevelType Type = Constants::LevelType::Regular;
    int Level = 0;
};

} // namespace Game::DataTypes

namespace Game::Views::Debug {

struct DebugPanelViewParts {
    /// Everything but the Open button; hidden at the start.
    Engine::Entity& _content;
    Engine::ObjectTemplate<Components::Buttons::ToggleTextButton> _levelButtonTemplate;
    Engine::ObjectTemplate<Components::Buttons::ToggleColorButton> _oneColorButtonTemplate;
    Engine::ObjectTemplate<Components::Buttons::ToggleTwoColorsButton> _twoColorsButtonTemplate;
    /// Where each row's buttons go; the creative row is hidden when there are no creative levels.
    Engine::Entity& _regularLevelsLayout;
    Engine::Entity& _creativeLevelsLayout;
    Engine::Entity& _creativeLevelsRow;
    Engine::Entity& _waterLayout;
    Engine::Entity& _skyLayout;
    Engine::Entity& _pathLayout;
    Components::DebugPanelSwitcher& _adsSwitcher;
    Components::DebugPanelSwitcher& _blueScreenSwitcher;
    Components::DebugPanelSwitcher& _interfaceSwitcher;
    Components::DebugPanelSwitcher& _rageSwitcher;
    Components::RangeSlider& _cameraXSlider;
    Components::RangeSlider& _cameraYSlider;
    Components::RangeSlider& _cameraZSlider;
    Components::RangeSlider& _heroSpeedSlider;
    Components::RangeSlider& _wallEffectSlider;
    Components::RangeSlider& _bossSizeSlider;
    Components::RangeSlider& _bossAttackDelaySlider;
    Components::RangeSlider& _bossDamageSlider;
    Components::RangeSlider& _bossHatSlider;
    Components::RangeSlider& _heroHatSlider;
    Engine::Ui::Button& _openButton;
    Engine::Ui::Button& _cleanupButton;
    Engine::Ui::Button& _consoleButton;
    Engine::Ui::Button& _closeButton;
    Engine::Ui::Button& _moneyButton;
};

/// The developer panel: an Open button in the corner, and behind it rows of level buttons, the
/// environment's colours, switches and sliders, and the Cleanup, Console, Money and Close buttons. It
/// raises what is pressed; its controller decides what that does.
class DebugPanelView : public Engine::WithParts<DebugPanelViewParts> {
public:
    static constexpr int TotalLevels = 49;
    static constexpr float DefaultCameraX = 0.9f;
    static constexpr float DefaultCameraY = 4;
    static constexpr float DefaultCameraZ = 5.3f;

    using WithParts::WithParts;

    Engine::Signal<> OpenClicked;
    Engine::Signal<> CloseClicked;
    Engine::Signal<> ConsoleClicked;
    Engine::Signal<> MoneyClicked;
    Engine::Signal<> CleanupClicked;
    Engine::Signal<DataTypes::DebugLoadLevelData> LevelClicked;
    Engine::Signal<int> WaterClicked;
    Engine::Signal<int> SkyClicked;
    Engine::Signal<int> PathClicked;

    void SetContentShown(bool isShown) { _content.SetActive(isShown); }
    bool IsContentShown() const { return _content.IsActiveSelf(); }
    void SetActive(bool isActive) { GetEntity().SetActive(isActive); }

    /// One button a level, labelled from 1; an empty list hides the creative row.
    void CreateCreativeLevelButtons(int count);
    /// Lights the level's button alone; a level with no button lights none.
    void HighlightLevel(Constants::LevelType type, int level);

    /// One button a colour, the first lit.
    void SetWaterColors(const std::vector<std::pair<Engine::Color, Engine::Color>>& colors);
    void SetSkyColors(const std::vector<Engine::Color>& colors);
    void SetPathColors(const std::vector<std::pair<Engine::Color, Engine::Color>>& colors);

    Components::DebugPanelSwitcher& AdsSwitcher() const { return _adsSwitcher; }
    Components::DebugPanelSwitcher& BlueScreenSwitcher() const { return _blueScreenSwitcher; }
    Components::DebugPanelSwitcher& InterfaceSwitcher() const { return _interfaceSwitcher; }
    Components::DebugPanelSwitcher& RageSwitcher() const { return _rageSwitcher; }
    Components::RangeSlider& CameraXSlider() const { return _cameraXSlider; }
    Components::RangeSlider& CameraYSlider() const { return _cameraYSlider; }
    Components::RangeSlider& CameraZSlider() const { return _cameraZSlider; }
    Components::RangeSlider& HeroSpeedSlider() const { return _heroSpeedSlider; }
    Components::RangeSlider& WallEffectSlider() const { return _wallEffectSlider; }
    Components::RangeSlider& BossSizeSlider() const { return _bossSizeSlider; }
    Components::RangeSlider& BossAttackDelaySlider() const { return _bossAttackDelaySlider; }
    Components::RangeSlider& BossDamageSlider() const { return _bossDamageSlider; }
    Components::RangeSlider& BossHatSlider() const { return _bossHatSlider; }
    Components::RangeSlider& HeroHatSlider() const { return _heroHatSlider; }

    /// The level buttons of the type, in level order.
    const std::vector<Components::Buttons::ToggleTextButton*>& LevelButtons(Constants::LevelType type) const
    {
        return type == Constants::LevelType::Creative ? _creativeButtons : _regularButtons;
    }

protected:
    void Created() override;
    void Started() override;

private:
    void AddLevelButtons(Engine::Entity& layout, Constants::LevelType type, int count,
                         std::vector<Components::Buttons::ToggleTextButton*>& buttons);
    static void Light(const std::vector<Components::Buttons::ToggleButton*>& buttons, int index);
    void ClearColorButtons(Engine::Entity& layout, std::vector<Components::Buttons::ToggleButton*>& buttons);

    std::vector<Components::Buttons::ToggleTextButton*> _regularButtons;
    std::vector<Components::Buttons::ToggleTextButton*> _creativeButtons;
    std::vector<Components::Buttons::ToggleButton*> _waterButtons;
    std::vector<Components::Buttons::ToggleButton*> _skyButtons;
    std::vector<Components::Buttons::ToggleButton*> _pathButtons;
};

} // namespace Game::Views::Debug
