/*
 * Turns the developer panel's buttons, sliders and switches into writes on the shared settings and
 * the game model, followed by an event where other code has to react. The constructor adds a speed
 * multiplier to the model and connects the view's signals; OnInitialized then fills the view from
 * the presets and from the settings as they stand. Scenery picks are kept as three current presets
 * that go out together in one EnvironmentChanged. OnDispose takes back what was put outside the
 * controller: the multiplier in the model and the hat on the boss.
 */
#include "ui/debug/debug_panel_controller.h"

#include "engine/math/numbers.h"
#include "engine/scene/object_template.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/data/level_events.h"
#include "game/data/skin_shop_events.h"

namespace Game::Controllers::Debug {

using namespace Constants;
using DataTypes::GameFlags;
using DataTypes::VibrationType;
using Features::SkinShop::DataTypes::SkinShopEvents;
using Features::SkinShop::DataTypes::SkinShopSkinType;

DebugPanelController::DebugPanelController(
    Views::Debug::DebugPanelView& view, Views::Debug::DebugConsoleView& console, Models::GameModel& model,
    Features::SkinShop::SkinShopModel& shopModel, Configs::DebugSettings& debugSettings,
    Configs::CommonSettings& commonSettings, Configs::FightingSettings& fightingSettings,
    Configs::WallSettings& wallSettings, Configs::RageSettings& rageSettings,
    const Configs::EnvironmentSettings& environmentSettings,
    const Features::SkinShop::SkinShopSettings& skinShopSettings, const DataTypes::LevelsData& levelsData,
    Engine::Camera& mainCamera, Views::Gameplay::CameraView& cameraView,
    Views::Gameplay::EnvironmentView& environmentView, Views::Gameplay::BossSkinView& bossSkinView,
    DataTypes::IVibrationManager& vibration)
    : _view(view), _console(console), _model(model), _shopModel(shopModel), _debugSettings(debugSettings),
      _commonSettings(commonSettings), _fightingSettings(fightingSettings), _wallSettings(wallSettings),
      _rageSettings(rageSettings), _environmentSettings(environmentSettings),
      _skinShopSettings(skinShopSettings), _levelsData(levelsData), _mainCamera(mainCamera),
      _cameraView(cameraView), _environmentView(environmentView), _bossSkinView(bossSkinView),
      _vibration(vibration)
{
    // Replaces the picked sky while the blue screen is on. Its fog has the same blue as the
    // camera's background, since another fog colour would tint the scene against it.
    _blueScreenSky = {.Hue = 0, .MainColor = Engine::Color(0, 0, 0, 0), .FogColor = BlueScreenColor};
    // The model's list gets the pointer, not the number, so the speed slider can later change
    // Value in place without finding the entry again.
    _speedMultiplier =
        std::make_shared<Plugins::Corvix::DataTypes::FloatValue>(_debugSettings.HeroSpeedMultiplier);
    _model.HeroSpeedMultipliers.push_back(_speedMultiplier);
    _view.SetActive(true);
    ConnectButtons();
    ConnectSliders();
    ConnectSwitchers();
}

// Fills the controls from the current data. The position of a colour in these lists is the index
// its button sends back, so each list must keep the order of the presets it was made from.
void DebugPanelController::OnInitialized()
{
    std::vector<std::pair<Engine::Color, Engine::Color>> water;
    for (const Configs::WaterPreset& preset : _environmentSettings.GetWaterPresets())
        water.emplace_back(preset.FirstColor, preset.SecondColor);
    _view.SetWaterColors(water);
    std::vector<Engine::Color> sky;
    for (const Configs::SkyPreset& preset : _environmentSettings.GetSkyPresets())
        sky.push_back(preset.MainColor);
    _view.SetSkyColors(sky);
    std::vector<std::pair<Engine::Color, Engine::Color>> path;
    for (const Configs::PathPreset& preset : _environmentSettings.GetPathPresets())
        path.emplace_back(preset.FloorColor, preset.BordersColor);
    _view.SetPathColors(path);

    // Every hat can be tried: 0 is none, then the common hats and the premium ones.
    const auto hats = static_cast<float>(_skinShopSettings.Skins().size());
    // The top of the range is the count itself because 0 is taken by "none": with 12 hats the
    // sliders run from 0 to 12, and 12 means hats[11].
    _view.HeroHatSlider().SetRange(0, hats);
    _view.BossHatSlider().SetRange(0, hats);
    _view.HeroHatSlider().SetValue(0);
    _view.BossHatSlider().SetValue(0);

    // The sliders start at the values in force, so that opening the panel shows what the game is
    // using. The camera has no setting to read, so its sliders take the view's defaults, the same
    // ones _cameraOffset starts with.
    _view.BossSizeSlider().SetValue(static_cast<float>(_commonSettings.BossCustomLevel));
    _view.BossAttackDelaySlider().SetValue(_commonSettings.BossCustomAttackDelay);
    _view.BossDamageSlider().SetValue(_fightingSettings.CustomBossDamage);
    _view.HeroSpeedSlider().SetValue(_speedMultiplier->Value);
    _view.WallEffectSlider().SetValue(_wallSettings.CustomWallAffect);
    _view.CameraXSlider().SetValue(Views::Debug::DebugPanelView::DefaultCameraX);
    _view.CameraYSlider().SetValue(Views::Debug::DebugPanelView::DefaultCameraY);
    _view.CameraZSlider().SetValue(Views::Debug::DebugPanelView::DefaultCameraZ);

    // The ads and interface switches show the opposite of their flags: on means that ads are not
    // disabled and that creative mode is off. Their listeners invert the value again when they
    // write it.
    _view.AdsSwitcher().SetEnabled(!_debugSettings.DisableAds);
    _view.InterfaceSwitcher().SetEnabled(!GameFlags::IsCreativeMode());
    _view.RageSwitcher().SetEnabled(_rageSettings.IsAvailable);
    _view.BlueScreenSwitcher().SetEnabled(false);

    _view.CreateCreativeLevelButtons(_levelsData.GetTotalLevels(LevelType::Creative));

    // The event carries all three presets, so they need values before the first pick: choosing a
    // water colour alone still sends a sky and a path.
    _currentWater = _environmentSettings.DefaultWaterPreset;
    _currentSky = _environmentSettings.DefaultSkyPreset;
    _currentPath = _environmentSettings.DefaultPathPreset;
}

void DebugPanelController::OnDispose()
{
    // Compares pointers, not speeds, so another multiplier of equal value stays in the list. Left
    // in, this one would go on scaling the hero's speed after the panel is gone.
    std::erase(_model.HeroSpeedMultipliers, _speedMultiplier);
    if (Engine::Entity* hat = _bossHat.Get())
        hat->Destroy();
}

void DebugPanelController::ConnectButtons()
{
    _view.OpenClicked.AddListener(this, &DebugPanelController::Open);
    _view.CloseClicked.AddListener(this, [this] {
        _view.SetContentShown(false);
        _cameraView.ChangeCamera(GameCameraType::Idle);
        Vibrate();
    });
    _view.ConsoleClicked.AddListener(this, [this] {
        _console.Show();
        Vibrate();
    });
    // Takes the ordinary reward path: BalanceController hears ClaimRewards, plays the gem
    // animation from this position, then adds the amount and saves the player's state. The model
    // is not touched here.
    _view.MoneyClicked.AddListener(this, [this] {
        DispatchEvent(Events::ClaimRewards, {RewardType::Gems, MoneyGems, Engine::Vec3(0, 0, 0)});
    });
    // Removes the stored preferences only; the values already held in the model and the settings
    // stay as they are.
    _view.CleanupClicked.AddListener(this, [this] {
        Engine::Preferences::DeleteAll();
        Engine::Preferences::Flush();
        Vibrate();
    });
    _view.LevelClicked.AddListener(this, &DebugPanelController::LoadLevel);
    _view.WaterClicked.AddListener(this, [this](int i) {
        _currentWater = _environmentSettings.GetWaterPreset(i);
        RaiseEnvironmentChanged();
        Vibrate();
    });
    // The index comes from a button made from this same preset list, so it is in range; at() would
    // throw on an index outside it.
    _view.SkyClicked.AddListener(this, [this](int i) {
        _currentSky = _environmentSettings.GetSkyPresets().at(i);
        RaiseEnvironmentChanged();
        Vibrate();
    });
    _view.PathClicked.AddListener(this, [this](int i) {
        _currentPath = _environmentSettings.GetPathPresets().at(i);
        RaiseEnvironmentChanged();
        Vibrate();
    });
}

void DebugPanelController::ConnectSliders()
{
    // Each camera slider changes one axis of _cameraOffset and sends the whole vector, so the
    // other two axes keep their last values.
    _view.CameraXSlider().ValueChanged.AddListener(this, [this](float value) {
        _cameraOffset.x = value;
        SetCameraOffset();
    });
    _view.CameraYSlider().ValueChanged.AddListener(this, [this](float value) {
        _cameraOffset.y = value;
        SetCameraOffset();
    });
    _view.CameraZSlider().ValueChanged.AddListener(this, [this](float value) {
        _cameraOffset.z = value;
        SetCameraOffset();
    });
    // Both writes are needed: the shared value changes the multiplier in the model's list now, and
    // the setting is what the constructor reads when the controller is next built.
    _view.HeroSpeedSlider().ValueChanged.AddListener(this, [this](float value) {
        _debugSettings.HeroSpeedMultiplier = value;
        _speedMultiplier->Value = value;
    });
    _view.WallEffectSlider().ValueChanged.AddListener(
        this, [this](float value) { _wallSettings.CustomWallAffect = value; });
    // The level is a whole number, so a slider at 2.6 gives 3. It is stored before the event,
    // which carries no level of its own.
    _view.BossSizeSlider().ValueChanged.AddListener(this, [this](float value) {
        _commonSettings.BossCustomLevel = Engine::RoundToInt(value);
        DispatchEvent(Events::BossLevelChanged);
    });
    _view.BossAttackDelaySlider().ValueChanged.AddListener(
        this, [this](float value) { _commonSettings.BossCustomAttackDelay = value; });
    _view.BossDamageSlider().ValueChanged.AddListener(
        this, [this](float value) { _fightingSettings.CustomBossDamage = value; });
    _view.HeroHatSlider().ValueChanged.AddListener(
        this, [this](float value) { SetHeroHat(Engine::RoundToInt(value)); });
    _view.BossHatSlider().ValueChanged.AddListener(
        this, [this](float value) { SetBossHat(Engine::RoundToInt(value)); });
}

void DebugPanelController::ConnectSwitchers()
{
    _view.AdsSwitcher().ValueChanged.AddListener(this, [this](bool isOn) {
        _debugSettings.DisableAds = !isOn;
        Vibrate();
    });
    // The flag is written before Restart goes out, because listeners choose what to show at that
    // moment; BalanceController, for one, asks for the creative mode on Restart. The rage switch
    // keeps the same order.
    _view.InterfaceSwitcher().ValueChanged.AddListener(this, [this](bool isOn) {
        _debugSettings.IsCreativeMode = !isOn;
        DispatchEvent(LevelEvents::Restart);
        Vibrate();
    });
    _view.RageSwitcher().ValueChanged.AddListener(this, [this](bool isOn) {
        _rageSettings.IsAvailable = isOn;
        DispatchEvent(LevelEvents::Restart);
        Vibrate();
    });
    _view.BlueScreenSwitcher().ValueChanged.AddListener(this, &DebugPanelController::SetBlueScreen);
}

// The level is highlighted on each opening because it may have changed through play since the
// panel was last shown. Closing returns the camera from Running to Idle.
void DebugPanelController::Open()
{
    _view.SetContentShown(true);
    _view.HighlightLevel(_model.LevelType, _model.Level);
    DispatchEvent(LevelEvents::Restart);
    _cameraView.ChangeCamera(GameCameraType::Running);
    DispatchEvent(Events::DebugPanelShown);
    Vibrate();
}

// Load carries no data, so the model must hold the new level and its type before the event is
// sent. Level counts from 0: the button that reads 5 arrives here as 4.
void DebugPanelController::LoadLevel(const DataTypes::DebugLoadLevelData& data)
{
    _model.Level = data.Level;
    _model.LevelType = data.Type;
    _view.HighlightLevel(data.Type, data.Level);
    DispatchEvent(LevelEvents::Load);
    Vibrate();
}

// Sends the full set each time. The blue screen replaces the sky only in the event and leaves
// _currentSky alone, so a sky picked meanwhile is remembered and appears once the blue screen is
// switched off.
void DebugPanelController::RaiseEnvironmentChanged()
{
    DispatchEvent(Events::EnvironmentChanged, {.WaterPreset = _currentWater,
                                               .SkyPreset = _isBlueScreen ? _blueScreenSky : _currentSky,
                                               .PathPreset = _currentPath});
}

void DebugPanelController::SetBlueScreen(bool isOn)
{
    // Set before RaiseEnvironmentChanged, which reads it to choose between the blue sky and the
    // picked one.
    _isBlueScreen = isOn;
    _environmentView.SetSkyEndWaterVisibility(!isOn);
    // The solid background only while it is on: the game's sky is the camera's clear.
    _mainCamera.clear = isOn ? Engine::CameraClear::Color : Engine::CameraClear::Sky;
    _mainCamera.background = BlueScreenColor;
    Vibrate();
    RaiseEnvironmentChanged();
}

// The slider gives the distance behind as a positive number, while the offset needs it negative:
// the defaults 0.9, 4 and 5.3 become (0.9, 4, -5.3).
void DebugPanelController::SetCameraOffset()
{
    // Held: the camera controller's own offset, which follows the hero's size, would undo it next frame.
    _cameraView.HoldRunningOffset(Engine::Vec3(_cameraOffset.x, _cameraOffset.y, -_cameraOffset.z));
}

// Splits one slider position into a skin type and an index within that type. With 10 common hats,
// 3 gives common 2, 10 gives common 9, and 11 gives premium 0. Position 0 gives common -1, which
// stands for no hat.
void DebugPanelController::SetHeroHat(int value)
{
    const int commonHats = _skinShopSettings.TotalCommonSkins();
    const bool isPremium = value - 1 >= commonHats;
    _shopModel.ActiveSkinType = isPremium ? SkinShopSkinType::Premium : SkinShopSkinType::Common;
    _shopModel.ActiveSkin = isPremium ? value - 1 - commonHats : value - 1;
    DispatchEvent(SkinShopEvents::SkinChanged);
}

// Swaps the hat on the boss's anchor. The old hat goes first, so two never sit there together, and
// the crown shows only at 0, where no hat covers its place.
void DebugPanelController::SetBossHat(int value)
{
    if (Engine::Entity* hat = _bossHat.Get())
        hat->DestroyNow();
    // Emptied before the early return, so that at 0 the handle does not point at the hat just
    // destroyed.
    _bossHat = {};
    const auto& hats = _skinShopSettings.Skins();
    _bossSkinView.SetCrownShown(value == 0);
    if (value <= 0 || value > static_cast<int>(hats.size()))
        return;
    // Positions count from 1 and the list from 0, so 1 loads hats[0]. The template is found by the
    // hat's name under the low-poly folder, so the names must match the resources there.
    const auto hat = Engine::Resources::Load<Engine::ObjectTemplate<Engine::Entity>>(
        _skinShopSettings.LowPolyPath + "/" + hats[value - 1].Name);
    _bossHat = &hat->Instantiate(&_bossSkinView.Anchor());
}

void DebugPanelController::Vibrate()
{
    _vibration.PlayVibration(VibrationType::Heavy);
}

} // namespace Game::Controllers::Debug
