/*
 * Turns the eggs of a run into revealed digits of one locked egg's code and shows the result in
 * the popup. OnLoad does the main work: it settles which egg is being unlocked, spends the eggs on
 * hidden digits, shows them and saves. A watched video skips to the full code through
 * OnVideoWatched. Both paths give the digits to the view before RedeemSucc resets the progress in
 * the shop model, and that order has to stay.
 */
#include "ui/popups/redeem_popup_controller.h"

#include "engine/core/random.h"
#include "engine/core/tracked.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "sdk/ad_manager.h"

#include <algorithm>

namespace Game::Controllers::Canvas {

using namespace Constants;

RedeemPopupController::RedeemPopupController(Views::Canvas::RedeemPopupView& view, Models::GameModel& model,
                                             Features::SkinShop::SkinShopModel& shopModel,
                                             Configs::RedeemPopupSettings& settings,
                                             Features::Infra::Services::RewardedVideoService& adsService)
    : _view(view), _model(model), _shopModel(shopModel), _settings(settings), _adsService(adsService)
{
    AddListener(LevelEvents::Load, &RedeemPopupController::OnLoad);
    AddListener(LevelEvents::Restart, &RedeemPopupController::OnLoad);
    _view.RedeemClaimed.AddListener(this, &RedeemPopupController::OnRedeemClaimed);
    _view.RewardClick.AddListener(this, &RedeemPopupController::OnRewardClick);
    _view.CloseClick.AddListener(this, &RedeemPopupController::OnCloseClick);
}

// A negative index means that no egg is being unlocked. The length check also protects OnLoad,
// which indexes the code with positions taken from the kept digits.
bool RedeemPopupController::IsUnlockingEggValid() const
{
    const int egg = _shopModel.UnlockingEggs;
    return egg >= 0 && egg < static_cast<int>(_settings.RedeemInfos.size()) &&
           _settings.GetRedeemCodes(egg).size() == _shopModel.UnlockRedeemNumbers.size();
}

// Without an ad manager the answer is false, and the view then leaves out the video button.
bool RedeemPopupController::IsRewardAvailable() const
{
    Mivo::ADManager* ads = Mivo::ADManager::Instance();
    return ads && ads->IsAdReady(VideoPlacement);
}

void RedeemPopupController::OnLoad()
{
    if (_model.IsGemRushMode()) {
        DispatchEvent(Events::ShowMiniVideo);
        return;
    }
    if (_model.EggsCount == 0) {
        DispatchEvent(Events::CloseRedeemPopup);
        return;
    }
    // Stored progress for an egg that the catalogue no longer has, or with another number of digits,
    // starts over.
    if (_shopModel.UnlockingEggs >= 0 && !IsUnlockingEggValid())
        _shopModel.RedeemSucc();
    // A new egg is picked only when none is in progress. A negative pick means there is none to
    // unlock, so the load ends without a popup.
    if (_shopModel.UnlockingEggs < 0) {
        const int egg = _shopModel.GetRandomLockEggs();
        if (egg < 0)
            return;
        _shopModel.UnlockingEggs = egg;
        // The new pick gets the same check as stored progress; if it fails, the progress is reset
        // and no popup opens.
        if (!IsUnlockingEggValid()) {
            _shopModel.RedeemSucc();
            return;
        }
    }

    std::vector<int>& numbers = _shopModel.UnlockRedeemNumbers;
    // Tested before the eggs are spent, so the load that reveals the last digit still shows the
    // popup in its incomplete mode. With one digit hidden and one egg, this load shows the full
    // code without the keypad; the next load with eggs finds no -1 and offers it.
    isUnlockAllCode = std::ranges::find(numbers, -1) == numbers.end();
    if (!isUnlockAllCode) {
        const std::vector<int> code = _settings.GetRedeemCodes(_shopModel.UnlockingEggs);
        // Each egg is spent even when nothing is left to reveal: five eggs on three hidden digits
        // reveal three and still bring the count to 0.
        for (; _model.EggsCount > 0; --_model.EggsCount) {
            std::vector<size_t> hidden;
            for (size_t i = 0; i < numbers.size(); ++i)
                if (numbers[i] == -1)
                    hidden.push_back(i);
            if (hidden.empty())
                continue;
            // The draw is among the hidden positions, not all digits. For {-1, 7, -1} `hidden` is
            // {0, 2}, and a draw of 1 reveals position 2. The list is rebuilt for each egg, so no
            // position is drawn twice.
            const size_t p =
                hidden[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(hidden.size())))];
            numbers[p] = code[p];
        }
    }

    _view.SetNumbers(numbers);
    _view.Show(isUnlockAllCode, IsRewardAvailable());
    DispatchEvent(Events::HideMiniVideo);
    // The whole code is on screen now: it must be entered from this showing, as the reveal starts over.
    if (isUnlockAllCode)
        _shopModel.RedeemSucc();
    _shopModel.SavePlayerState();
}

void RedeemPopupController::OnRedeemClaimed()
{
    DispatchEvent(Events::ButtonClicked);
    _view.Hide();
    DispatchEvent(Events::PopupInputCode);
}

void RedeemPopupController::OnRewardClick()
{
    DispatchEvent(Events::ButtonClicked);
    _adsService.ShowRewardedVideo(VideoPlacement,
                                  Engine::Guarded(this,
                                                  [this](bool isWatched) {
                                                      if (isWatched)
                                                          OnVideoWatched();
                                                  }),
                                  RewardedVideoTrigger::Unknown);
}

void RedeemPopupController::OnVideoWatched()
{
    // The answer arrives some time after the click, so the egg is checked again before its code is
    // looked up.
    if (!IsUnlockingEggValid())
        return;
    _shopModel.UnlockRedeemNumbers = _settings.GetRedeemCodes(_shopModel.UnlockingEggs);
    _view.SetNumbers(_shopModel.UnlockRedeemNumbers);
    isUnlockAllCode = true;
    // The second Show switches the open popup to its full-code mode; the video button stays hidden
    // whatever the second argument is.
    _view.Show(true, IsRewardAvailable());
    _shopModel.RedeemSucc();
    _shopModel.SavePlayerState();
}

void RedeemPopupController::OnCloseClick()
{
    DispatchEvent(Events::ButtonClicked);
    DispatchEvent(Events::CloseRedeemPopup);
    _view.Hide();
}

} // namespace Game::Controllers::Canvas
