#pragma once

#include "engine/core/signal.h"
#include "game/components/buttons/cta_button.h"
#include "ui/popups/base_popup_view.h"
#include "ui/popups/cta_buttons_pair_view.h"

namespace Game::Features::SkinShop::Views {

struct SkinPopupViewParts {
    /// The wear button, after a rewarded video where one is asked for.
    Game::Views::Canvas::CtaButtonsPairView& _ctaButtons;
    Components::Buttons::CtaButton& _cancelButton;
    /// The rays behind the hat.
    Engine::Entity& _raysTransform;
    /// Degrees per second of unscaled time.
    int _raysRotationSpeed = -30;
};

/// The hat popup's panel: a newly unlocked hat turning over its rays, a button to wear it and one to
/// leave it for later. The hat itself is drawn by the popup's stage.
class SkinPopupView : public Engine::WithParts<SkinPopupViewParts, Game::Views::Popups::BasePopupView> {
public:
    SkinPopupView(Engine::Entity& entity, Parts parts, Game::Views::Popups::BasePopupViewParts base);

    /// The pair's watched video, or its free offer.
    Engine::Signal<> CtaClicked;
    Engine::Signal<> CancelClicked;

    Game::Views::Canvas::CtaButtonsPairView& CtaButtons() const { return _ctaButtons; }
    Components::Buttons::CtaButton& CancelButton() const { return _cancelButton; }

protected:
    void Update() override;
    void Destroyed() override;
};

} // namespace Game::Features::SkinShop::Views
