/*
 * Passes the items' clicks on as the panel's own signals, and moves the panel and its pointers.
 * The resting position is read once at the start; Show puts the layout back there, and the hiding
 * slide is measured from it.
 */
#include "ui/hud/upgrade_buttons_view.h"

#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"

#include <cmath>

namespace Game::Views::Canvas {

using namespace Corvix::Animation;

void UpgradeButtonsView::Created()
{
    _kickItem.Clicked.AddListener(this, [this] { KickItemClicked.Invoke(); });
    _multiplierItem.Clicked.AddListener(this, [this] { MultiplierItemClicked.Invoke(); });
}

void UpgradeButtonsView::Started()
{
    _initLayoutPosition = _layoutTransform.AnchoredPosition();
}

void UpgradeButtonsView::Show()
{
    if (GetEntity().IsActiveSelf())
        return;
    _layoutTransform.SetAnchoredPosition(_initLayoutPosition);
    _canvasGroup.interactable = true;
    GetEntity().SetActive(true);
}

void UpgradeButtonsView::Hide(bool immediate)
{
    if (immediate)
        GetEntity().SetActive(false);
    else if (GetEntity().IsActiveSelf())
        StartRoutine(HideRoutine());
}

Engine::Routine UpgradeButtonsView::HideRoutine()
{
    // Switched off before the slide, so that a button cannot be pressed while it moves away; Show
    // switches it on again.
    _canvasGroup.interactable = false;
    const Engine::Vec2 from = _initLayoutPosition;
    const Engine::Vec2 to = _initLayoutPosition + Engine::Vec2(_hideDistance, 0);
    co_await Tweener::Tween(_hideTime, Easing::QuartOut, [this, from, to](float p) {
        _layoutTransform.SetAnchoredPosition(from + (to - from) * p);
    });
    GetEntity().SetActive(false);
}

void UpgradeButtonsView::Update()
{
    const float s = static_cast<float>(std::sin(Engine::Time::Now() * _handSpeed)) * _handAmplitude;
    if (_kickItem.IsHandEnabled)
        _kickItem.HandTransform().SetAnchoredPosition({s, -s});
    // The two hands move in opposite phase. With amplitude 24, the kick's hand is at (24, -24)
    // when this one is at (0, 0), and at (-24, 24) when this one is at (48, -48).
    if (_multiplierItem.IsHandEnabled)
        _multiplierItem.HandTransform().SetAnchoredPosition({_handAmplitude - s, -(_handAmplitude - s)});
    if (_kickItem.IsTooltipEnabled)
        _kickItem.AnimateTooltip();
    if (_multiplierItem.IsTooltipEnabled)
        _multiplierItem.AnimateTooltip();
}

} // namespace Game::Views::Canvas
