/*
 * Displays the redeem code's digits and switches the popup between two modes, full code and
 * partial code. The controller calls SetNumbers before Show, since Show only chooses buttons and
 * hints and starts the fade. Clicks leave as signals, with both close buttons sharing one.
 */
#include "ui/popups/redeem_popup_view.h"

#include "engine/scene/entity.h"
#include "ui/popups/popup_fade.h"

namespace Game::Views::Canvas {

void RedeemPopupView::Created()
{
    _btnRedeem.Clicked.AddListener(this, [this] { RedeemClaimed.Invoke(); });
    _btnReward.Clicked.AddListener(this, [this] { RewardClick.Invoke(); });
    _btnClose.Clicked.AddListener(this, [this] { CloseClick.Invoke(); });
    _btnByteClose.Clicked.AddListener(this, [this] { CloseClick.Invoke(); });
}

void RedeemPopupView::SetNumbers(const std::vector<int>& digits)
{
    // The loop runs over the texts, so surplus digits are dropped: four texts given {3, -1} read
    // "3***".
    for (size_t i = 0; i < _txtNums.size(); ++i) {
        const int digit = i < digits.size() ? digits[i] : -1;
        _txtNums[i]->SetText(digit < 0 ? HiddenDigit : std::to_string(digit));
    }
}

std::string RedeemPopupView::NumbersText() const
{
    std::string text;
    for (const Engine::Ui::Text* digit : _txtNums)
        text += digit->GetText();
    return text;
}

void RedeemPopupView::Show(bool isUnlockAllCode, bool isRewardAvailable)
{
    GetEntity().SetActive(true);
    _btnByteClose.GetEntity().SetActive(false);
    _btnRedeem.GetEntity().SetActive(isUnlockAllCode);
    _redeemTips.SetActive(isUnlockAllCode);
    // A partial code with no video ready shows neither of the two action buttons, only the reward
    // hint and the close button.
    _btnReward.GetEntity().SetActive(!isUnlockAllCode && isRewardAvailable);
    _rewardTips.SetActive(!isUnlockAllCode);
    // The effects start from the fade's callback, not at the call to Show.
    FadeInOnGameManager(*this, _canvasGroup, _showTime, [this] {
        for (Engine::Ui::CanvasParticles* effect : _effects)
            effect->Play();
    });
}

void RedeemPopupView::Hide()
{
    GetEntity().SetActive(false);
    _canvasGroup.alpha = 0;
    _canvasGroup.interactable = false;
}

bool RedeemPopupView::IsShown() const
{
    return GetEntity().IsActiveSelf();
}

} // namespace Game::Views::Canvas
