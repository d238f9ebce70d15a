/*
 * Shows and hides an entity by fading its canvas group and switching the entity active or
 * inactive. Show and Hide either act at once or start a routine, whose handle is kept so that
 * StopFade can end it before the next fade starts. Derived views can replace the two routines,
 * which then take over setting the final state.
 */
#include "game/components/hidable_component.h"

#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"

namespace Game::Components {

using namespace Corvix::Animation;

HidableComponent::HidableComponent(Engine::Entity& entity, float showTime)
    : Component(entity), _canvasGroup(entity.GetOrAdd<Engine::Ui::CanvasGroup>()), _showTime(showTime)
{}

void HidableComponent::StopFade()
{
    _fade.Stop();
    _fade = {};
}

void HidableComponent::Show(bool immediate)
{
    Engine::Entity& entity = GetEntity();
    if (immediate) {
        // A fade still running is left to run.
        entity.SetActive(true);
        _canvasGroup.alpha = 1;
        _canvasGroup.interactable = true;
        return;
    }
    // Already active: nothing, even while a hide is still fading it out.
    if (entity.IsActiveSelf())
        return;
    StopFade();
    // Input stays off during the fade; ShowRoutine turns it on at the end.
    _canvasGroup.interactable = false;
    entity.SetActive(true);
    // Under an inactive parent no fade is started. The entity's own flag is put back, or the
    // active check above would turn away a later Show.
    if (!entity.IsActiveInHierarchy()) {
        entity.SetActive(false);
        return;
    }
    _fade = StartRoutine(ShowRoutine());
}

void HidableComponent::Hide(bool immediate)
{
    StopFade();
    if (immediate)
        GetEntity().SetActive(false);
    else if (GetEntity().IsActiveInHierarchy())
        _fade = StartRoutine(HideRoutine());
}

Engine::Routine HidableComponent::ShowRoutine()
{
    co_await Tweener::TweenAlphaToOneUnscaled(_canvasGroup, _showTime);
    _canvasGroup.alpha = 1;
    _canvasGroup.interactable = true;
}

Engine::Routine HidableComponent::HideRoutine()
{
    _canvasGroup.interactable = false;
    co_await Tweener::TweenAlphaToZeroUnscaled(_canvasGroup, _showTime);
    // Alpha is settled at its end value before the entity goes inactive, which comes last so that
    // the fade can be seen.
    _canvasGroup.alpha = 0;
    GetEntity().SetActive(false);
}

} // namespace Game::Components
