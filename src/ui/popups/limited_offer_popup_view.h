#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/math/curve.h"
#include "game/components/buttons/text_button.h"
#include "platform/regional/count_down_timer.h"
#include "ui/popups/base_popup_view.h"

namespace Game::Views::Popups {

struct LimitedOfferPopupViewParts {
    Utils::CountDownTimer& _timer;
    Engine::Ui::Text& _gemsText;
    /// The store's price; empty where no store answers.
    Engine::Ui::Text& _priceText;
    Components::Buttons::TextButton& _buyButton;
    Engine::Ui::Button& _closeButton;
    /// The rays behind the gems, turning.
    Engine::Entity& _shineTransform;
    /// The panel's scale through the showing, over 0..1.
    Engine::Curve _showCurve;
    /// Degrees per second, of unscaled time.
    float _shineRotationSpeed = 25;
};

/// The limited-time offer: gems and a premium hat for a price, with the time left to take it. It
/// shows over 0.35 s of scaled time, the panel's scale following the show curve while the backdrop
/// darkens; its buttons answer once it has shown.
class LimitedOfferPopupView : public Engine::WithParts<LimitedOfferPopupViewParts, BasePopupView> {
public:
    static constexpr float ShowTime = 0.35f;

    LimitedOfferPopupView(Engine::Entity& entity, Parts parts, BasePopupViewParts base);

    Engine::Signal<> CtaPressed;
    Engine::Signal<> ClosePressed;
    /// The time ran out; nothing in this edition raises it.
    Engine::Signal<> TimerEnded;

    void SetTime(float seconds) { _timer.SetTime(seconds); }
    void SetGems(const std::string& text) { _gemsText.SetText(text); }
    void SetPrice(const std::string& text) { _priceText.SetText(text); }
    void SetInteractable(bool value) { _canvasGroup.interactable = value; }
    /// Where the gems start their flight.
    Engine::Vec3 BuyButtonPosition() const { return _buyButton.Position(); }

    Components::Buttons::TextButton& BuyButton() const { return _buyButton; }
    Engine::Ui::Button& CloseButton() const { return _closeButton; }

protected:
    Engine::Routine ShowRoutine() override;
    void Update() override;
    void Destroyed() override;
};

} // namespace Game::Views::Popups
