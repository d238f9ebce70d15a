/*
 * Animates the rate-us card and its blackout together. Both routines drive them through Pose, and
 * Show and Hide each stop the running routine first, so two animations never compete for the same
 * scale and alpha.
 */
#include "ui/popups/rate_us_popup_view.h"

#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"

namespace Game::Views::Canvas {

using namespace Corvix::Animation;

// The alpha is read here, before any Pose overwrites it; read later, it would be whatever the last
// fade left.
RateUsPopupView::RateUsPopupView(Engine::Entity& entity, Parts parts)
    : WithParts(entity, parts), _blackoutAlpha(parts._blackoutImage.GetColor().a)
{}

void RateUsPopupView::Created()
{
    _rateButton.Clicked.AddListener(this, [this] { RatePressed.Invoke(); });
    _closeButton.Clicked.AddListener(this, [this] { ClosePressed.Invoke(); });
}

bool RateUsPopupView::IsShown() const
{
    return GetEntity().IsActiveSelf();
}

void RateUsPopupView::Pose(float scale, float alpha)
{
    _popupTransform.SetLocalScale({scale, scale, 1});
    _blackoutImage.SetAlpha(alpha);
}

void RateUsPopupView::Show()
{
    // A hide still under way would go on shrinking the card and deactivate the view at its end.
    StopAllRoutines();
    GetEntity().SetActive(true);
    Pose(0, 0);
    StartRoutine(ShowRoutine());
}

Engine::Routine RateUsPopupView::ShowRoutine()
{
    co_await Tweener::Tween(_showTime, [this](float progress) {
        Pose(Easing::SlowBackOut(progress), _blackoutAlpha * progress);
    });
}

void RateUsPopupView::Hide(bool immediate)
{
    StopAllRoutines();
    // Under an inactive parent there is nothing to animate, but the view's own flag is still
    // cleared, so it does not reappear with the parent.
    if (immediate || !GetEntity().IsActiveInHierarchy()) {
        GetEntity().SetActive(false);
        return;
    }
    StartRoutine(HideRoutine());
}

Engine::Routine RateUsPopupView::HideRoutine()
{
    co_await Tweener::Tween(_showTime, [this](float progress) {
        Pose(1 - Easing::SlowBackIn(progress), (1 - progress) * _blackoutAlpha);
    });
    GetEntity().SetActive(false);
}

} // namespace Game::Views::Canvas
