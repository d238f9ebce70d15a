/*
 * Moves the two health bars between a place on screen and one off their own side. InitPositions
 * records both places and has to run before the first slide, as they are all zero until then. The
 * show and hide routines then drive Place with a tweened blend.
 */
#include "ui/hud/health_bars_view.h"

#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"
#include "ui/hud/bar_value.h"

namespace Game::Views::Hud {

using namespace Corvix::Animation;

void HealthBarsView::InitPositions()
{
    _heroHealthBarShowedPosition = _heroHealthBarTransform.AnchoredPosition();
    _bossHealthBarShowedPosition = _bossHealthBarTransform.AnchoredPosition();
    // The hidden x is a fixed canvas position, not an offset from the shown one; y is kept, so the
    // slide is level.
    _heroHealthBarHiddenPosition = {-_hiddenPosition, _heroHealthBarShowedPosition.y};
    _bossHealthBarHiddenPosition = {_hiddenPosition, _bossHealthBarShowedPosition.y};
}

void HealthBarsView::SetHeroHealth(float value)
{
    _heroHealthBar.SetValue(BarValue(value));
}

void HealthBarsView::SetBossHealth(float value)
{
    _bossHealthBar.SetValue(BarValue(value));
}

void HealthBarsView::SetBigBoss(bool isBigBoss)
{
    const Engine::Color color = isBigBoss ? _bigBossColor : _bossColor;
    _bossImage.SetColor(color);
    _bossFill.SetColor(color);
}

void HealthBarsView::Place(float shown)
{
    auto blend = [shown](Engine::Vec2 hidden, Engine::Vec2 showed) {
        // From a hidden x of -600 to a shown x of 20, a blend of 0.5 gives -290.
        return hidden + (showed - hidden) * shown;
    };
    _heroHealthBarTransform.SetAnchoredPosition(
        blend(_heroHealthBarHiddenPosition, _heroHealthBarShowedPosition));
    _bossHealthBarTransform.SetAnchoredPosition(
        blend(_bossHealthBarHiddenPosition, _bossHealthBarShowedPosition));
}

Engine::Routine HealthBarsView::ShowRoutine()
{
    _canvasGroup.alpha = 1;
    // Each show starts from the hidden place, even if the bars were partly out.
    Place(0);
    co_await Tweener::TweenUnscaled(_showTime, Easing::QuintOut, [this](float p) { Place(p); });
    Place(1);
    _canvasGroup.interactable = true;
}

Engine::Routine HealthBarsView::HideRoutine()
{
    // Input goes off before the slide and comes back only after a full show.
    _canvasGroup.interactable = false;
    co_await Tweener::TweenUnscaled(_showTime, Easing::QuadOut, [this](float p) { Place(1 - p); });
    Place(0);
    // Comes last, since an inactive view could not be seen sliding out.
    GetEntity().SetActive(false);
}

} // namespace Game::Views::Hud
