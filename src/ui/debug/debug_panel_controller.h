/*
 * Keeps references to the views, models and settings that the panel works on, so a moved slider
 * writes straight into the objects passed in. The controller's own state is small: the shared
 * speed multiplier, the scenery presets in use, the camera offset and a weak handle to the boss's
 * hat. The const references mark what is only read: the environment presets, the hat list and the
 * level data.
 */
#pragma once

#include "engine/render/camera.h"
#include "framework/data_types/float_value.h"
#include "framework/essence/controller.h"
#include "game/data/common_settings.h"
#include "game/data/debug_settings.h"
#include "game/data/environment_settings.h"
#include "game/data/fighting_settings.h"
#include "game/data/game_model.h"
#include "game/data/levels_data.h"
#include "game/data/rage_settings.h"
#include "game/data/skin_shop_model.h"
#include "game/data/skin_shop_settings.h"
#include "game/data/vibration_manager.h"
#include "game/data/wall_settings.h"
#include "game/world/camera/camera_view.h"
#include "game/world/environment_view.h"
#include "game/world/hats/boss_skin_view.h"
#include "ui/debug/debug_console_view.h"
#include "ui/debug/debug_panel_view.h"

/// The developer panel: jumps to any level, adds gems, wipes the stored data, and tunes the run, the
/// boss, the camera and the scenery while the game runs. Each press of a button or switch gives a
/// heavy pulse. The blue screen hides the sky and the water before a solid blue background, for
/// filming the characters alone.
namespace Game::Controllers::Debug {

class DebugPanelController : public Corvix::Essence::Controller {
public:
    // Added to the balance, not set as its new value: 500 gems become 20500.
    static constexpr int MoneyGems = 20000;
    // Used for both the camera's background and the blue sky's fog, so one change here keeps the
    // two alike.
    static constexpr Engine::Color BlueScreenColor = Engine::Color::Rgb(0x0000FF);

    // The arguments are stored as references, so they must outlive the controller.
    DebugPanelController(Views::Debug::DebugPanelView& view, Views::Debug::DebugConsoleView& console,
                         Models::GameModel& model, Features::SkinShop::SkinShopModel& shopModel,
                         Configs::DebugSettings& debugSettings, Configs::CommonSettings& commonSettings,
                         Configs::FightingSettings& fightingSettings, Configs::WallSettings& wallSettings,
                         Configs::RageSettings& rageSettings,
                         const Configs::EnvironmentSettings& environmentSettings,
                         const Features::SkinShop::SkinShopSettings& skinShopSettings,
                         const DataTypes::LevelsData& levelsData, Engine::Camera& mainCamera,
                         Views::Gameplay::CameraView& cameraView,
                         Views::Gameplay::EnvironmentView& environmentView,
                         Views::Gameplay::BossSkinView& bossSkinView,
                         DataTypes::IVibrationManager& vibration);

private:
    void OnInitialized() override;
    void OnDispose() override;

    void ConnectButtons();
    void ConnectSliders();
    void ConnectSwitchers();
    void Open();
    void LoadLevel(const DataTypes::DebugLoadLevelData& data);
    // Has to follow a change to a current preset or to _isBlueScreen, since writing those fields
    // shows nothing by itself.
    void RaiseEnvironmentChanged();
    void SetBlueScreen(bool isOn);
    void SetCameraOffset();
    // For both hat methods 0 means no hat, and hats count from 1 in the order of the settings'
    // list.
    void SetHeroHat(int value);
    void SetBossHat(int value);
    void Vibrate();

    Views::Debug::DebugPanelView& _view;
    Views::Debug::DebugConsoleView& _console;
    Models::GameModel& _model;
    Features::SkinShop::SkinShopModel& _shopModel;
    Configs::DebugSettings& _debugSettings;
    Configs::CommonSettings& _commonSettings;
    Configs::FightingSettings& _fightingSettings;
    Configs::WallSettings& _wallSettings;
    Configs::RageSettings& _rageSettings;
    const Configs::EnvironmentSettings& _environmentSettings;
    const Features::SkinShop::SkinShopSettings& _skinShopSettings;
    const DataTypes::LevelsData& _levelsData;
    Engine::Camera& _mainCamera;
    Views::Gameplay::CameraView& _cameraView;
    Views::Gameplay::EnvironmentView& _environmentView;
    Views::Gameplay::BossSkinView& _bossSkinView;
    DataTypes::IVibrationManager& _vibration;

    // The same object sits in the model's HeroSpeedMultipliers from construction until OnDispose.
    std::shared_ptr<Plugins::Corvix::DataTypes::FloatValue> _speedMultiplier;
    Configs::SkyPreset _blueScreenSky;
    // The last picks, starting from the environment's defaults; they are filled in OnInitialized
    // and hold nothing useful before it.
    Configs::WaterPreset _currentWater;
    Configs::SkyPreset _currentSky;
    Configs::PathPreset _currentPath;
    // Changed only in SetBlueScreen, which also sets the camera and the water to match.
    bool _isBlueScreen = false;
    /// The camera sliders' values; z is the distance behind.
    Engine::Vec3 _cameraOffset{Views::Debug::DebugPanelView::DefaultCameraX,
                               Views::Debug::DebugPanelView::DefaultCameraY,
                               Views::Debug::DebugPanelView::DefaultCameraZ};
    // Weak because the hat hangs under the boss's anchor and may be destroyed along with it; Get()
    // then gives null and there is nothing left to remove.
    Engine::Weak<Engine::Entity> _bossHat;
};

} // namespace Game::Controllers::Debug
