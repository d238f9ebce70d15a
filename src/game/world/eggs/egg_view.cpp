/*
 * Filters trigger touches by the entity's tag before raising the signal.
 */
#include "game/world/eggs/egg_view.h"

#include "engine/scene/entity.h"

void EggView::TriggerEntered(Engine::Collider& other)
{
    if (other.GetEntity().HasTag("Hero"))
        TriggerEnter.Invoke();
}
