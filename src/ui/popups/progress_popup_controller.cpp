/*
 * Drives the progress popup: it fills the view from the models, then raises the hat's unlock
 * progress, refreshes the keys and hides, each after its own delay. OnLevelCompleted prepares the
 * next hat's picture ahead of the showing. OnShowPopup draws the old progress and the cached key
 * count first, so that AddUnlockProgress and UpdateKeys have a change to show. Hide is the common
 * end for the timeout, a tap and a restart, and _isHiding lets it act once a showing.
 */
#include "ui/popups/progress_popup_controller.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/numbers.h"
#include "engine/storage/resources.h"
#include "game/data/events.h"

#include <algorithm>

namespace Game::Controllers::Popups {

using Constants::Events;

ProgressPopupController::ProgressPopupController(Views::Popups::ProgressPopupView& view,
                                                 Models::GameModel& gameModel,
                                                 Features::SkinShop::SkinShopModel& shopModel,
                                                 Features::ChestRoom::ChestRoomModel& chestRoomModel,
                                                 Configs::ProgressPopupSettings& popupSettings,
                                                 Features::SkinShop::SkinShopSettings& skinShopSettings,
                                                 Configs::GemRushSettings& gemRushSettings)
    : BasePopupController(view), _view(view), _gameModel(gameModel), _shopModel(shopModel),
      _chestRoomModel(chestRoomModel), _popupSettings(popupSettings), _skinShopSettings(skinShopSettings),
      _gemRushSettings(gemRushSettings)
{
    _view.Tapped.AddListener(this, &ProgressPopupController::Hide);
    AddListener(Constants::LevelEvents::Completed, &ProgressPopupController::OnLevelCompleted);
    // After the base's own hide on a restart, which stops the routines: the flash of a hide.
    AddListener(Constants::LevelEvents::Restart, &ProgressPopupController::Hide);
}

void ProgressPopupController::OnLevelCompleted()
{
    // The number of unlocked hats doubles as the index of the next one: with 3 unlocked, index 3
    // is the fourth hat. Once all common hats are unlocked the index is out of range and the
    // picture stays as it was.
    const int next = _shopModel.UnlockedSkins;
    if (next < 0 || next >= _skinShopSettings.TotalCommonSkins())
        return;
    const std::string path =
        _skinShopSettings.SpritesPath + "/" +
        _skinShopSettings.GetSkinData(Features::SkinShop::DataTypes::SkinShopSkinType::Common, next).Name;
    // A hat without its picture keeps the plain silhouette.
    try {
        _view.SetHatSprite(Engine::Resources::Load<Engine::Ui::Sprite>(path));
    } catch (const Engine::FileError& error) {
        Engine::Log::Warning("No picture of the next hat: {}", error.what());
    }
}

void ProgressPopupController::OnShowPopup()
{
    // The levels of the present stretch to the gem rush, which is its last point.
    const int groups = std::max(_gemRushSettings.LevelsBetweenGemRush, 1);
    // With Level 6 and 5 levels to a stretch, upcoming is 7 and (7 - 1) % 5 is 1: one point
    // passed, the second current. The lower bounds of 1 prevent a division by zero and a negative
    // remainder.
    const int upcoming = std::max(_gameModel.Level + 1, 1);
    _view.SetLevelPoints((upcoming - 1) % groups, groups);
    _view.SetHatProgress(_shopModel.UnlockProgress);
    _view.SetKeys(_chestRoomModel.CachedKeysBalance);
    _isHiding = false;
    _view.Show();
    DelayedCall(_popupSettings.SkinFillDelay, [this] { AddUnlockProgress(); });
    DelayedCall(_popupSettings.UpdateKeysDelay, [this] { UpdateKeys(); });
    DelayedCall(_popupSettings.HideDelay, [this] { Hide(); });
}

void ProgressPopupController::AddUnlockProgress()
{
    const int total = _skinShopSettings.TotalCommonSkins();
    if (total <= 0)
        return;
    const float from = _shopModel.UnlockProgress;
    // The increment depends on the share of hats already unlocked, for example 3 of 12 gives 0.25.
    // The check above keeps total from being zero here.
    const float ratio = static_cast<float>(_shopModel.UnlockedSkins) / static_cast<float>(total);
    _shopModel.UnlockProgress += _skinShopSettings.GetUnlockIncrement(ratio);
    // The model takes the full increment and is saved before the fill starts, so stopping the
    // animation early loses no progress.
    _shopModel.SavePlayerState();
    StartRoutine(Fill(from, _shopModel.UnlockProgress));
}

Engine::Routine ProgressPopupController::Fill(float from, float to)
{
    const float time = _popupSettings.SkinFillTime;
    const float step = _popupSettings.FillTickStep;
    float elapsed = 0;
    float sinceTick = 0;
    // A fill time of 0 or less skips the loop, and the line after it sets the end value directly.
    while (elapsed < time) {
        co_await Engine::NextFrame();
        const float delta = Engine::Time::UnscaledDeltaTime();
        elapsed += delta;
        sinceTick += delta;
        _view.SetHatProgress(Engine::Lerp(from, to, std::min(elapsed / time, 1.0f)));
        // A step of 0 or less would tick without end: it does not tick.
        if (step > 0 && sinceTick >= step) {
            // Starting again from 0 drops the excess, so there is at most one tick a frame. With a
            // step of 0.05 s and frames of 0.02 s, a tick comes every third frame, at 0.06 s.
            sinceTick = 0;
            DispatchEvent(Events::BalanceCounting);
        }
    }
    _view.SetHatProgress(to);
}

void ProgressPopupController::UpdateKeys()
{
    DispatchEvent(Events::KeysProgressUpdated);
    if (_chestRoomModel.KeysBalance != _chestRoomModel.CachedKeysBalance)
        _view.SetKeys(_chestRoomModel.KeysBalance);
}

void ProgressPopupController::Hide()
{
    // Once a showing: a tap while it fades out, or a restart then, asks nothing more.
    if (!IsShowed() || _isHiding)
        return;
    _isHiding = true;
    // Ends a fill still in progress, which would otherwise go on changing the view while it hides.
    StopAllRoutines();
    _view.Hide();
    DispatchEvent(Events::Flash);
}

} // namespace Game::Controllers::Popups
