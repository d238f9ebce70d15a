/*
 * Plays the button's exit as a slide and fade in unscaled time.
 */
#include "ui/hud/no_ads_button_view.h"

#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"

namespace Game::Views::Canvas {

using namespace Corvix::Animation;

Engine::Routine NoAdsButtonView::HideRoutine()
{
    // Switched off before the slide, so the leaving button takes no second click.
    _canvasGroup.interactable = false;
    const Engine::Vec2 from = _transform.AnchoredPosition();
    co_await Tweener::TweenUnscaled(_showTime, [this, from](float t) {
        _transform.SetAnchoredPosition(from + Engine::Vec2(_slideDistance * t, 0));
        _canvasGroup.alpha = 1 - t;
    });
    // Without this the next hide would start from the shifted place, 300 units further out each
    // time.
    _transform.SetAnchoredPosition(from);
    GetEntity().SetActive(false);
}

} // namespace Game::Views::Canvas
