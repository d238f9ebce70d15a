/*
 * Puts the values of DebugSettings over the game's and the skin shop's models. In the authoring
 * tool this happens at initialization, after a level loads or restarts, and when the shop has
 * loaded. The two debug requests, to load a level from the editor and to complete one fast, are
 * served wherever their events are raised. Changing the model comes before the event that
 * announces it, so listeners read the new values.
 */
#include "ui/debug/debug_controller.h"

#include "engine/core/device.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "game/data/skin_shop_events.h"

#include <algorithm>

namespace Game::Controllers::Debug {

using namespace Constants;
using Features::SkinShop::DataTypes::SkinShopEvents;
using Features::SkinShop::DataTypes::SkinShopItemState;

namespace {

bool IsInsideAuthoringTool()
{
    return Engine::Device::Get().isAuthoringTool;
}

} // namespace

DebugController::DebugController(Models::GameModel& model, Features::SkinShop::SkinShopModel& shopModel,
                                 const Configs::DebugSettings& settings,
                                 const Configs::UpgradeSettings& upgradeSettings,
                                 const Configs::FinishTrackSettings& finishTrackSettings,
                                 const Services::ObjectsFactory& objectsFactory,
                                 const Services::CharacterScaleUtil& scaleUtil,
                                 Views::Gameplay::BossView& bossView)
    : _model(model), _shopModel(shopModel), _settings(settings), _upgradeSettings(upgradeSettings),
      _finishTrackSettings(finishTrackSettings), _objectsFactory(objectsFactory), _scaleUtil(scaleUtil),
      _bossView(bossView)
{
    AddListener(Events::LoadLevelFromEditor, &DebugController::OnLoadLevelFromEditor);
    AddListener(Events::FastCompleteLevel, &DebugController::OnFastCompleteLevel);
    for (const auto* key : {&LevelEvents::Loaded, &LevelEvents::Restart})
        AddListener(*key, [this] {
            // Waits a frame so that the debug level is set after the work other listeners do at
            // once for the same event.
            if (IsInsideAuthoringTool())
                NextFrameCall(&DebugController::ApplyHeroLevel);
        });
    AddListener(SkinShopEvents::SkinShopLoaded, &DebugController::OnSkinShopLoaded);
}

void DebugController::OnInitialized()
{
    if (!IsInsideAuthoringTool())
        return;
    // The setting counts levels from 1 and the model from 0: a setting of 5 gives 4, while 0 and 1
    // both give 0.
    _model.Level = std::max(0, _settings.Level - 1);
    _model.KickLevel = _settings.KickLevel;
    _model.MultiplierLevel = StartMultiplierLevel();
    _model.GemsBalance = _settings.GemsBalance;
}

void DebugController::OnLoadLevelFromEditor(const DataTypes::EditorLevelData& data)
{
    // Goes in as it stands, so the number must already be in the model's count, unlike the setting
    // in OnInitialized.
    _model.Level = data.LevelNumber;
    _model.LevelType = data.LevelType;
    // A second request while the first still waits replaces it: one load, of the latest level.
    StopRoutine(_loading);
    _loading = StartRoutine(LoadWhenReady());
}

Engine::Routine DebugController::LoadWhenReady()
{
    // Load is held back until both the objects and the finish track settings are there; the order
    // of the two waits does not matter.
    co_await Engine::WaitUntil([this] { return _objectsFactory.IsLoaded(); });
    co_await Engine::WaitUntil([this] { return _finishTrackSettings.IsLoaded(); });
    DispatchEvent(LevelEvents::Load);
}

void DebugController::OnFastCompleteLevel()
{
    // A boss level of 0 means no override: the model's level and the boss's scale stay as they
    // are.
    if (_settings.BossLevel != 0) {
        _model.BossLevel = _settings.BossLevel;
        _bossView.SetScale(_scaleUtil.GetScale(_settings.BossLevel));
    }
    // Here 0 stands for the highest hero level, whereas ApplyHeroLevel takes 0 or less as leave it
    // alone.
    _model.HeroLevel = _settings.HeroLevel != 0 ? _settings.HeroLevel : _model.HeroMaxLevel;
    _model.MultiplierLevel = StartMultiplierLevel();
    _model.KickLevel = _settings.KickLevel;
}

void DebugController::ApplyHeroLevel()
{
    if (_settings.HeroLevel <= 0)
        return;
    _model.HeroLevel = _settings.HeroLevel;
    DispatchEvent(Events::HeroLevelChanged);
}

void DebugController::OnSkinShopLoaded()
{
    if (!IsInsideAuthoringTool())
        return;
    _shopModel.UnlockedSkins = _settings.UnlockedSkins;
    _shopModel.BoughtSkins = _settings.BoughtSkins;
    _shopModel.UnlockProgress = _settings.UnlockSkinProgress;
    // Held to the number of items, so the loop cannot run past the states when the setting asks
    // for more skins than exist.
    const int unlocked =
        std::min<int>(_settings.UnlockedSkins, static_cast<int>(_shopModel.ItemStates.size()));
    // The bought skins are the first of the unlocked ones: with 5 unlocked, 2 bought and 4 items,
    // items 0 and 1 become Bought, 2 and 3 Unlocked. Items beyond the unlocked count keep their
    // state.
    for (int i = 0; i < unlocked; ++i)
        _shopModel.ItemStates[i] =
            i < _settings.BoughtSkins ? SkinShopItemState::Bought : SkinShopItemState::Unlocked;
}

int DebugController::StartMultiplierLevel() const
{
    // The upgrade settings' start level is the floor: with a start of 1, a debug level of 0 gives
    // 1 and one of 4 gives 4.
    return std::max(_upgradeSettings.MultiplierStartLevel, _settings.MultiplierLevel);
}

} // namespace Game::Controllers::Debug
