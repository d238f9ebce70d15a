/*
 * Plays the celebration, hides the chest and reports the hero's arrival.
 */
#include "game/world/chest/chest_view.h"

#include "engine/physics/collider.h"
#include "engine/scene/entity.h"

namespace Game::Views::Gameplay {

void ChestView::PlayCompleteFx()
{
    for (Engine::ParticleSystem* effect : _completeEffects)
        effect->Play(true);
}

void ChestView::SetVisibility(bool isVisible)
{
    GetEntity().SetActive(isVisible);
}

// Other colliders are ignored; the hero's every entry raises the signal again.
void ChestView::TriggerEntered(Engine::Collider& other)
{
    if (other.GetEntity().HasTag("Hero"))
        TriggerEnter.Invoke();
}

} // namespace Game::Views::Gameplay
