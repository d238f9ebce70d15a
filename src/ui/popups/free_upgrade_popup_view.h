#pragma once

#include "game/components/buttons/cta_button.h"
#include "ui/popups/base_popup_view.h"
#include "ui/popups/cta_buttons_pair_view.h"

namespace Game::Views::Popups {

struct FreeUpgradePopupViewParts {
    /// The decline button, which is also the pair's decline button.
    Components::Buttons::CtaButton& _cancelButton;
    Canvas::CtaButtonsPairView& _ctaButtonsPair;
    /// The rays behind the upgrade, turning.
    Engine::Entity& _shineTransform;
    /// Degrees per second, of unscaled time.
    float _shineRotationSpeed = -25;
};

/// The offer of an upgrade for a rewarded video. It fades in over 0.2 s of unscaled time; the watched
/// video raises UpgradePressed, the decline button CancelPressed.
class FreeUpgradePopupView : public Engine::WithParts<FreeUpgradePopupViewParts, BasePopupView> {
public:
    static constexpr float ShowTime = 0.2f;

    FreeUpgradePopupView(Engine::Entity& entity, Parts parts, BasePopupViewParts base);

    Engine::Signal<> UpgradePressed;
    Engine::Signal<> CancelPressed;

    Canvas::CtaButtonsPairView& CtaButtons() const { return _ctaButtonsPair; }
    Components::Buttons::CtaButton& CancelButton() const { return _cancelButton; }

protected:
    void Update() override;
    void Destroyed() override;
};

} // namespace Game::Views::Popups
