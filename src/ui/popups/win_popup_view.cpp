/*
 * Turns button and video signals into the popup's claim signals, writes the reward labels and
 * keeps the rays and emoji moving. Show and ShowRoutine build on the base popup: the interstitial
 * gets its own timed routine, while the particles and native advert wait for the base routine to
 * end. Hide locks input and closes the advert before it hands over to the base.
 */
#include "ui/popups/win_popup_view.h"

#include "engine/core/time.h"
#include "engine/math/numbers.h"
#include "engine/scene/entity.h"
#include "sdk/ad_manager.h"
#include "sdk/common_tools.h"
#include "sdk/game_manager.h"

#include <fmt/format.h>

#include <cmath>

namespace Game::Views::Popups {

WinPopupView::WinPopupView(Engine::Entity& entity, Parts parts, BasePopupViewParts base)
    : WithParts(entity, std::move(parts), std::move(base))
{
    _ctaButtons.VideoShowed.AddListener(this, [this] { ClaimMultipliedPressed.Invoke(); });
    _claimButton.Clicked.AddListener(this, [this] { ClaimPressed.Invoke(); });
    // This button is optional; where present, it raises the same plain claim as _claimButton.
    if (_byteClaimButton)
        _byteClaimButton->Clicked.AddListener(this, [this] { ClaimPressed.Invoke(); });
}

void WinPopupView::Show()
{
    BasePopupView::Show();
    // Under an inactive parent the popup is not active in the hierarchy even after the base's
    // Show, and no interstitial is scheduled.
    if (GameManager::SecondAdLogic() && GetEntity().IsActiveInHierarchy())
        StartRoutine(OpenInterstitial());
}

void WinPopupView::Hide()
{
    SetInteractable(false);
    // Closed on every hide, even one that comes before ShowRoutine has reached OpenNative.
    if (Mivo::ADManager* ads = Mivo::ADManager::Instance())
        ads->CloseAd("load_msg");
    BasePopupView::Hide();
}

Engine::Routine WinPopupView::OpenInterstitial()
{
    co_await Engine::WaitSeconds(1.25f);
    if (Mivo::ADManager* ads = Mivo::ADManager::Instance())
        ads->OpenAd("level_win");
}

Engine::Routine WinPopupView::ShowRoutine()
{
    co_await BasePopupView::ShowRoutine();
    for (Engine::Ui::CanvasParticles* effect : _effects)
        effect->Play();
    CommonTools::OpenNative();
}

void WinPopupView::SetInteractable(bool value)
{
    _canvasGroup.interactable = value;
}

void WinPopupView::SetMultiplier(float multiplier)
{
    _multiplierText.SetText("X" + Engine::FormatFixed(multiplier, 1));
}

void WinPopupView::SetMobs(int mobs)
{
    _mobsAmountText.SetText(fmt::format("+{}", mobs));
    RewardsTick.Invoke();
}

void WinPopupView::SetGems(int gems)
{
    _gemsAmountText.SetText(fmt::format("+{}", gems));
}

void WinPopupView::SetMobsLayoutVisible(bool visible)
{
    // The equals object stays on in both modes; just the mobs layout follows the flag.
    _objEqual.SetActive(true);
    _mobsLayout.SetActive(visible);
}

void WinPopupView::SetRewards(const std::string& multiplied, const std::string& plain)
{
    _claimMultipliedButton.SetRewards(multiplied);
    _claimButton.SetRewards(plain);
    if (_byteClaimButton)
        _byteClaimButton->SetRewards(plain);
}

void WinPopupView::Update()
{
    // The rays use unscaled time and turn on while game time stands still; the emoji below follows
    // game time and stops with it. At speed 5 and angle 7 it swings between -7 and 7 degrees about
    // every 1.26 seconds.
    const float rays = _raysRotationSpeed * Engine::Time::UnscaledDeltaTime();
    for (Engine::Entity* shine : _shineTransforms)
        shine->Rotate({0, 0, rays});
    const float swing =
        std::sin(static_cast<float>(Engine::Time::Now()) * _emojiRotationSpeed) * _emojiRotationAngle;
    _emojiImage.SetLocalRotation(Engine::FromEuler({0, 0, swing}));
}

void WinPopupView::Destroyed()
{
    ClaimMultipliedPressed.Clear();
    ClaimPressed.Clear();
    RewardsTick.Clear();
}

} // namespace Game::Views::Popups
