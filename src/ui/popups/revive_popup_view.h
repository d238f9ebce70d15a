#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/math/curve.h"
#include "game/components/buttons/cta_button.h"
#include "ui/popups/base_popup_view.h"
#include "ui/popups/cta_buttons_pair_view.h"

namespace Game::Views::Popups {

struct RevivePopupViewParts {
    Engine::Ui::Text& _timerText;
    Engine::Entity& _emojiImage;
    /// Filled: the share of the countdown left.
    Engine::Ui::Image& _heartImage;
    Engine::Entity& _heartTransform;
    /// The watch button, which is also the pair's ad button.
    Components::Buttons::CtaButton& _ctaButton;
    /// The decline button, which is also the pair's decline button.
    Components::Buttons::TextButton& _cancelButton;
    Components::Buttons::CtaButton* _byteCancelButton = nullptr;
    Canvas::CtaButtonsPairView& _ctaButtons;
    /// The heart's scale through one beat, over 0..1.
    Engine::Curve _heartPulseCurve;
    float _heartPulseTime = 1;
    float _emojiRotationSpeed = 5;
    /// Degrees.
    float _emojiRotationAngle = 7;
};

/// The popup after a lost run: a countdown with a beating heart, a watch button that revives the hero
/// after a rewarded video, and a cancel button that comes 1.5 s (scaled) after the popup. Once faded in
/// it opens the native advert below its buttons, and closes that advert as it hides.
///
/// The view hears its watch button before the pair does, so that the pair plays the video with the
/// trigger that the press has set: build it under an inactive parent, which the pair first runs under.
class RevivePopupView : public Engine::WithParts<RevivePopupViewParts, BasePopupView> {
public:
    /// The cancel button shows this long after the popup, in seconds of scaled time.
    static constexpr float CancelDelay = 1.5f;

    RevivePopupView(Engine::Entity& entity, Parts parts, BasePopupViewParts base);

    Engine::Signal<> CtaPressed;
    Engine::Signal<> VideoShowed;
    Engine::Signal<> VideoFailed;
    Engine::Signal<> CancelPressed;

    void Show() override;
    void Hide() override;

    /// Shows the seconds left, rounded up, when that number changes.
    void SetTimer(float time);
    void SetHeartFill(float fill) { _heartImage.SetFillAmount(fill); }
    /// The heart's scale at that point of a beat (0..1).
    void SetHeartPulse(float phase);
    float HeartPulseTime() const { return _heartPulseTime; }
    void SetCtaText(const std::string& text) { _ctaButton.SetText(text); }

    Canvas::CtaButtonsPairView& CtaButtons() const { return _ctaButtons; }
    const Engine::Ui::Text& TimerText() const { return _timerText; }
    Components::Buttons::TextButton& CancelButton() const { return _cancelButton; }

protected:
    Engine::Routine ShowRoutine() override;
    void Update() override;
    void Destroyed() override;

private:
    Engine::Routine ShowCancelButton();

    int _lastPrintedTime = 0;
};

} // namespace Game::Views::Popups
