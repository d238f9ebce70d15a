/*
 * Runs a popup's fade and pop and reports when it opens and when it is gone. Show and Hide hand
 * the work to HidableComponent, whose routines are overridden here. _isHiding marks a hide in
 * progress, and its order against activation calls decides whether PopupHidden is raised once,
 * twice or not at all.
 */
#include "ui/popups/base_popup_view.h"

#include "engine/math/numbers.h"
#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"

namespace Game::Views::Popups {

using namespace Corvix::Animation;

BasePopupView::BasePopupView(Engine::Entity& entity, Parts parts, float showTime)
    : WithParts(entity, std::move(parts), showTime)
{
    Engine::Ui::RectOf(entity).Stretch();
    _backdrop.GetRect().Stretch();
    _backdrop.SetColor(BackdropColor);
    _backdrop.SetRaycastTarget(true);
}

void BasePopupView::Show()
{
    if (_isHiding) {
        // Taken back: the view starts afresh.
        _isHiding = false;
        // With the flag already cleared, a Deactivated call during this hide does not reach
        // FinishHide, so a hide taken back raises no PopupHidden.
        HidableComponent::Hide(true);
    }
    HidableComponent::Show(false);
    // Under an inactive parent there is nothing to fade; the view waits there, shown.
    if (!GetEntity().IsActiveSelf())
        HidableComponent::Show(true);
    PopupShowed.Invoke();
}

void BasePopupView::Hide()
{
    if (_isHiding)
        return;
    if (!GetEntity().IsActiveInHierarchy()) {
        HidableComponent::Hide(true);
        PopupHidden.Invoke();
        return;
    }
    _isHiding = true;
    HidableComponent::Hide(false);
}

Engine::Routine BasePopupView::ShowRoutine()
{
    _canvasGroup.alpha = 0;
    _panel.SetLocalScale(Engine::Vec3(PopInScale));
    co_await Tweener::TweenUnscaled(_showTime, [this](float progress) {
        _canvasGroup.alpha = progress;
        // BackOut runs past 1 before it settles, which a clamped lerp would cut off: at 1.1 the
        // scale is 0.8 + 0.2 * 1.1 = 1.02.
        _panel.SetLocalScale(
            Engine::Vec3(Engine::LerpUnclamped(PopInScale, 1.0f, Easing::BackOut(progress))));
    });
    _canvasGroup.alpha = 1;
    _panel.SetLocalScale(Engine::Vec3(1));
    _canvasGroup.interactable = true;
}

Engine::Routine BasePopupView::HideRoutine()
{
    _canvasGroup.interactable = false;
    // Starts from the present values, so a hide during the fade-in does not jump: from alpha 0.5,
    // halfway gives 0.25.
    const float alpha = _canvasGroup.alpha;
    const float scale = _panel.LocalScale().x;
    co_await Tweener::TweenUnscaled(_showTime, [this, alpha, scale](float progress) {
        _canvasGroup.alpha = alpha * (1 - progress);
        _panel.SetLocalScale(Engine::Vec3(Engine::Lerp(scale, PopOutScale, Easing::QuadIn(progress))));
    });
    FinishHide();
}

void BasePopupView::Deactivated()
{
    if (_isHiding)
        FinishHide();
}

void BasePopupView::FinishHide()
{
    // Cleared before SetActive, or Deactivated would run FinishHide a second time.
    _isHiding = false;
    GetEntity().SetActive(false);
    _canvasGroup.alpha = 1;
    _panel.SetLocalScale(Engine::Vec3(1));
    PopupHidden.Invoke();
}

} // namespace Game::Views::Popups
