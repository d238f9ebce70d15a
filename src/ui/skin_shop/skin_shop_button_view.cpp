/*
 * Shows the button at the position recorded on construction and hides it at once or by a slide.
 * The slide leaves the button displaced, so Show stops any running slide and puts it back before
 * activating it.
 */
#include "ui/skin_shop/skin_shop_button_view.h"

#include "engine/core/time.h"
#include "engine/math/numbers.h"
#include "engine/scene/entity.h"
#include "framework/animation/easing.h"
#include "framework/animation/tweener.h"

#include <cmath>

namespace Game::Features::SkinShop::Views {

using namespace Corvix::Animation;

SkinShopButtonView::SkinShopButtonView(Engine::Entity& entity, Parts parts)
    : WithParts(entity, std::move(parts)), _initButtonPosition(_buttonTransform.AnchoredPosition())
{
    _button.Clicked.ForwardTo(this, Clicked);
}

void SkinShopButtonView::Show()
{
    StopAllRoutines();
    _buttonTransform.SetAnchoredPosition(_initButtonPosition);
    _button.GetEntity().SetActive(true);
}

void SkinShopButtonView::Hide(bool immediate)
{
    if (!_button.GetEntity().IsActiveInHierarchy())
        return;
    if (immediate) {
        StopAllRoutines();
        _button.GetEntity().SetActive(false);
        return;
    }
    StartRoutine(SlideAway(this));
}

// Static with a weak self, because the view may be gone when the routine or its lambda runs again;
// each use after the wait begins tests it first. With a distance of -300, a button at x = 100 ends
// at 400.
Engine::Routine SkinShopButtonView::SlideAway(Engine::Weak<SkinShopButtonView> self)
{
    const Engine::Vec2 from = self->_initButtonPosition;
    const Engine::Vec2 to = from - Engine::Vec2(self->_hideButtonDistance, 0);
    co_await Tweener::Tween(self->_hideButtonTime, Easing::QuartOut, [self, from, to](float r) {
        if (self)
            self->_buttonTransform.SetAnchoredPosition(Engine::LerpUnclamped(from, to, r));
    });
    if (self)
        self->_button.GetEntity().SetActive(false);
}

void SkinShopButtonView::Update()
{
    // At speed 6 and amplitude 15 the mark rocks between -15 and 15 degrees about once a second.
    const float angle =
        std::sin(static_cast<float>(Engine::Time::Now()) * _indicatorSpeed) * _indicatorAmplitude;
    _indicatorTransform.GetEntity().SetLocalRotation(Engine::FromEuler({0, 0, angle}));
}

} // namespace Game::Features::SkinShop::Views
