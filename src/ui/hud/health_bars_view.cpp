#include "ui/hud/health_bars_view.h"

#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"

#include <cmath>

namespace Game::Views::Hud {

using namespace Corvix::Animation;

namespace {

float Finite(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace

void HealthBarsView::InitPositions()
{
    _heroHealthBarShowedPosition = _heroHealthBarTransform.AnchoredPosition();
    _bossHealthBarShowedPosition = _bossHealthBarTransform.AnchoredPosition();
    _heroHealthBarHiddenPosition = {-_hiddenPosition, _heroHealthBarShowedPosition.y};
    _bossHealthBarHiddenPosition = {_hiddenPosition, _bossHealthBarShowedPosition.y};
}

void HealthBarsView::SetHeroHealth(float value)
{
    _heroHealthBar.SetValue(Finite(value));
}

void HealthBarsView::SetBossHealth(float value)
{
    _bossHealthBar.SetValue(Finite(value));
}

void HealthBarsView::Place(float shown)
{
    auto blend = [shown](Engine::Vec2 hidden, Engine::Vec2 showed) {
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
    Place(0);
    co_await Tweener::TweenUnscaled(_showTime, Easing::QuintOut, [this](float p) { Place(p); });
    Place(1);
    _canvasGroup.interactable = true;
}

Engine::Routine HealthBarsView::HideRoutine()
{
    _canvasGroup.interactable = false;
    co_await Tweener::TweenUnscaled(_showTime, Easing::QuadOut, [this](float p) { Place(1 - p); });
    Place(0);
    GetEntity().SetActive(false);
}

} // namespace Game::Views::Hud
