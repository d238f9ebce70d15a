/*
 * Animates the limited offer's entrance and its turning rays, and passes presses of its two
 * buttons on as signals for the controller.
 */
#include "ui/popups/limited_offer_popup_view.h"

#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"

namespace Game::Views::Popups {

using namespace Corvix::Animation;

LimitedOfferPopupView::LimitedOfferPopupView(Engine::Entity& entity, Parts parts, BasePopupViewParts base)
    : WithParts(entity, std::move(parts), std::move(base), ShowTime)
{
    _buyButton.Clicked.AddListener(this, [this] { CtaPressed.Invoke(); });
    _closeButton.Clicked.AddListener(this, [this] { ClosePressed.Invoke(); });
}

Engine::Routine LimitedOfferPopupView::ShowRoutine()
{
    _canvasGroup.alpha = 1;
    const float alpha = BackdropColor.a;
    // The canvas group is opaque from the start; the backdrop's alpha and the panel's scale carry
    // the entrance. A backdrop alpha of 0.8, for example, stands at 0.4 when r is 0.5.
    co_await Tweener::Tween(_showTime, [this, alpha](float r) {
        _backdrop.SetColor(BackdropColor.WithAlpha(alpha * r));
        _panel.SetLocalScale(Engine::Vec3(_showCurve.Evaluate(r)));
    });
    // Sets the exact end state, so the panel rests at scale 1 even if the show curve ends
    // elsewhere.
    _backdrop.SetColor(BackdropColor);
    _panel.SetLocalScale(Engine::Vec3(1));
    _canvasGroup.interactable = true;
}

void LimitedOfferPopupView::Update()
{
    _shineTransform.Rotate({0, 0, _shineRotationSpeed * Engine::Time::UnscaledDeltaTime()});
}

void LimitedOfferPopupView::Destroyed()
{
    for (Engine::Signal<>* signal : {&CtaPressed, &ClosePressed, &TimerEnded})
        signal->Clear();
}

} // namespace Game::Views::Popups
