#pragma once

#include "engine/canvas/text.h"
#include "engine/particles/canvas_particles.h"
#include "game/components/buttons/rewards_button.h"
#include "ui/popups/base_popup_view.h"
#include "ui/popups/cta_buttons_pair_view.h"

#include <vector>

namespace Game::Views::Popups {

struct WinPopupViewParts {
    /// The multiplied claim, the ad button of the pair; the plain claim, its decline button.
    Components::Buttons::RewardsButton& _claimMultipliedButton;
    Components::Buttons::RewardsButton& _claimButton;
    Components::Buttons::RewardsButton* _byteClaimButton = nullptr;
    Canvas::CtaButtonsPairView& _ctaButtons;
    Engine::Ui::Text& _mobsAmountText;
    Engine::Ui::Text& _gemsAmountText;
    Engine::Ui::Text& _multiplierText;
    Engine::Entity& _emojiImage;
    Engine::Entity& _mobsLayout;
    Engine::Entity& _objEqual;
    /// The rays behind the reward, turning.
    std::vector<Engine::Entity*> _shineTransforms;
    /// Played once the popup has faded in.
    std::vector<Engine::Ui::CanvasParticles*> _effects;
    float _counterTime = 3;
    /// Degrees per second, of unscaled time.
    float _raysRotationSpeed = -25;
    float _emojiRotationSpeed = 5;
    /// Degrees.
    float _emojiRotationAngle = 7;
};

/// The popup after a won level: the mobs collected times the reward multiplier make the gems, claimed
/// plainly or, after a rewarded video through the ad button pair, multiplied. Once it has faded in it
/// plays its confetti and opens the native advert below its buttons, and closes that advert as it
/// hides. Under the channel rule it opens an interstitial 1.25 s (scaled) after it shows.
class WinPopupView : public Engine::WithParts<WinPopupViewParts, BasePopupView> {
public:
    WinPopupView(Engine::Entity& entity, Parts parts, BasePopupViewParts base);

    /// The pair's watched video (or its free offer).
    Engine::Signal<> ClaimMultipliedPressed;
    Engine::Signal<> ClaimPressed;
    /// A step of the mobs count-up.
    Engine::Signal<> RewardsTick;

    void Show() override;
    void Hide() override;

    void SetInteractable(bool value);
    void SetMultiplier(float multiplier);
    /// Also raises RewardsTick.
    void SetMobs(int mobs);
    void SetGems(int gems);
    void SetMobsLayoutVisible(bool visible);
    void SetRewards(const std::string& multiplied, const std::string& plain);

    float CounterTime() const { return _counterTime; }
    Canvas::CtaButtonsPairView& CtaButtons() const { return _ctaButtons; }
    Components::Buttons::RewardsButton& ClaimMultipliedButton() const { return _claimMultipliedButton; }
    Components::Buttons::RewardsButton& ClaimButton() const { return _claimButton; }

protected:
    /// The base's fade, then the confetti and the native advert.
    Engine::Routine ShowRoutine() override;
    void Update() override;
    void Destroyed() override;

private:
    Engine::Routine OpenInterstitial();
};

} // namespace Game::Views::Popups
