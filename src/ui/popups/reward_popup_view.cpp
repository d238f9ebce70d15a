/*
 * Fills one shared card for whichever reward is asked for and switches its entity on or off. The
 * view grants nothing; it passes the button press on as ClaimPressed and stays open until its
 * owner calls Hide.
 */
#include "ui/popups/reward_popup_view.h"

#include "engine/scene/entity.h"

namespace Game::Views::Canvas {

void RewardPopupView::Created()
{
    _btn.Clicked.AddListener(this, [this] { ClaimPressed.Invoke(); });
}

bool RewardPopupView::IsShown() const
{
    // Reads the entity's own switch, so it can be true under an inactive parent.
    return GetEntity().IsActiveSelf();
}

std::string RewardPopupView::Localized(const std::string& id) const
{
    // With no settings, or no text for the id, the id itself is shown instead of an empty label.
    return _texts ? _texts->GetLocalizedText(id).value_or(id) : id;
}

void RewardPopupView::Show(RewardType type)
{
    GetEntity().SetActive(true);
    // Both pictures go off first, because the card still holds the state of the previous reward.
    _skin.SetActive(false);
    _diamond.SetActive(false);
    switch (type) {
    case RewardType::FollowDy:
        _skin.SetActive(true);
        _txtReward.SetText(Localized(FollowText));
        break;
    case RewardType::CreateShortcut:
        _diamond.SetActive(true);
        _txtReward.SetText(Localized(ShortcutText));
        _txtDiamond.SetText("+500");
        break;
    case RewardType::LaunchFromDesktop:
        _diamond.SetActive(true);
        _txtReward.SetText(Localized(DesktopText));
        _txtDiamond.SetText("+200");
        break;
    case RewardType::Share:
        _diamond.SetActive(true);
        _txtReward.SetText(Localized(ShareText));
        _txtDiamond.SetText("+200");
        break;
    }
}

void RewardPopupView::Hide()
{
    GetEntity().SetActive(false);
}

} // namespace Game::Views::Canvas
