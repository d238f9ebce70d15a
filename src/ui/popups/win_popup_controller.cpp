/*
 * Runs the reward step after a won level. OnShowPopup starts the Showing routine, which waits,
 * announces the popup, starts three count-ups and then shows the view. The view's signals come
 * back here as balance ticks or claims; Claim sends out the reward, locks the view and hides it
 * after a delay. Rewards are computed from the game model at each call, so its counts and
 * multiplier must stay in place until the claim.
 */
#include "ui/popups/win_popup_controller.h"

#include "engine/math/numbers.h"
#include "framework/animation/tweener.h"
#include "game/data/events.h"
#include "game/services/format_extensions.h"
#include "sdk/ad_manager.h"
#include "sdk/core_manager.h"
#include "sdk/game_manager.h"

namespace Game::Controllers::Popups {

using namespace Corvix::Animation;
using Constants::Events;
using Extensions::FormatExtensions::ToMoneyFormat;

WinPopupController::WinPopupController(Views::Popups::WinPopupView& view, Models::GameModel& gameModel,
                                       Configs::WinPopupSettings& settings)
    : BasePopupController(view), _view(view), _gameModel(gameModel), _settings(settings)
{
    _view.RewardsTick.AddListener(this, [this] { DispatchEvent(Events::BalanceCounting); });
    _view.ClaimMultipliedPressed.AddListener(
        this, [this] { Claim(MultipliedRewards(), _view.ClaimMultipliedButton().Position(), false); });
    _view.ClaimPressed.AddListener(this,
                                   [this] { Claim(DefaultRewards(), _view.ClaimButton().Position(), true); });
    // A restart while the popup still waits to appear ends the showing too.
    AddListener(Constants::LevelEvents::Restart, [this] {
        if (IsShowed() && !_view.GetEntity().IsActiveSelf())
            _view.Hide();
    });
}

int WinPopupController::DefaultRewards() const
{
    const int collected = _gameModel.IsGemRushMode() ? _gameModel.GemsCollected : _gameModel.MobsCollected;
    // With a multiplier of 1.5, 25 mobs make 37.5 and give 38, while 27 mobs make 40.5 and give
    // 40.
    return Engine::RoundToInt(_gameModel.ActiveMultiplier * static_cast<float>(collected));
}

int WinPopupController::MultipliedRewards() const
{
    // Starts from the plain reward after its rounding, so the result is a multiple of what the
    // player sees: a plain 40 that came from 40.5 gives 120 at a RewardsMultiplier of 3, where the
    // unrounded value would give 122.
    return Engine::RoundToInt(_settings.RewardsMultiplier * static_cast<float>(DefaultRewards()));
}

void WinPopupController::OnShowPopup()
{
    StartRoutine(Showing());
}

Engine::Routine WinPopupController::Showing()
{
    co_await Engine::WaitSeconds(_settings.PopupShowDelay);
    DispatchEvent(Events::Firework);
    DispatchEvent(Events::WinPopupShown);

    // Taken once here, so the count-ups run to fixed targets even if the model changes while they
    // play.
    const float counterTime = _view.CounterTime();
    const float multiplier = _gameModel.ActiveMultiplier;
    const int mobs = _gameModel.MobsCollected;
    const int gems = DefaultRewards();
    StartRoutine(
        Tweener::Tween(counterTime, [this, multiplier](float r) { _view.SetMultiplier(multiplier * r); }));
    // SetMobs raises RewardsTick, and that BalanceCounting, so it is called only when the rounded
    // number changes. Starting from -1 lets a first 0 count as a change. For 3 mobs, r = 0.2 gives
    // 0.6 and shows 1, r = 0.4 gives 1.2 and sends nothing, r = 0.5 gives 1.5 and shows 2.
    StartRoutine(Tweener::Tween(counterTime, [this, mobs, last = -1](float r) mutable {
        const int shown = Engine::RoundToInt(static_cast<float>(mobs) * r);
        if (shown != last) {
            last = shown;
            _view.SetMobs(shown);
        }
    }));
    StartRoutine(Tweener::Tween(counterTime, [this, gems](float r) {
        _view.SetGems(Engine::RoundToInt(static_cast<float>(gems) * r));
    }));

    _view.SetMobsLayoutVisible(!_gameModel.IsGemRushMode());
    // The buttons carry the final amounts from the start, while the labels are still counting.
    _view.SetRewards(ToMoneyFormat(MultipliedRewards()), ToMoneyFormat(gems));

    const bool isFirstLevel = _gameModel.Level <= 0;
    Mivo::CoreManager* core = Mivo::CoreManager::Instance();
    // Any value of the switch other than "0" leaves the logo on; without a core manager it is off.
    const bool isLogoOn = core && core->GetCustomSwitch("vlogo") != "0";
    _view.CtaButtons().SetAdsAvailable(!isFirstLevel);
    _view.CtaButtons().SetIconVisible(isLogoOn && !isFirstLevel);
    _view.Show();
}

// The amount is computed at the press, not read from the labels, so a claim in the middle of the
// count-up still pays in full.
void WinPopupController::Claim(int amount, Engine::Vec3 origin, bool isPlain)
{
    // Once: the first claim makes the popup deaf until it has gone.
    if (!_view.GetEntity().IsActiveInHierarchy() || !_view.CanvasGroup().interactable)
        return;
    DispatchEvent(Events::ClaimRewards,
                  DataTypes::ClaimRewardsData(Constants::RewardType::Gems, amount, origin));
    DispatchEvent(Events::ButtonClicked);
    _view.SetInteractable(false);
    DelayedCall(_settings.PopupHideDelay, [this] {
        DispatchEvent(Events::Flash);
        _view.Hide();
    });
    // The channels of the second rule had their interstitial as the popup appeared.
    if (isPlain && !GameManager::SecondAdLogic())
        if (Mivo::ADManager* ads = Mivo::ADManager::Instance())
            ads->OpenAd("level_win");
}

} // namespace Game::Controllers::Popups
