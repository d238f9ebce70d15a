/*
 * Filters trigger entries down to the hero's; those that come while it is disabled are dropped,
 * not kept for later.
 */
#include "game/components/buttons/trigger_component.h"

#include "engine/physics/collider.h"
#include "engine/scene/entity.h"

namespace Game::Components::Buttons {

void TriggerComponent::TriggerEntered(Engine::Collider& other)
{
    if (_isEnabled && other.GetEntity().HasTag(HeroTag))
        TriggerEnter.Invoke();
}

} // namespace Game::Components::Buttons
