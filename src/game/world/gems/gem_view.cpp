/*
 * Switches a gem between ready and collected, keeping its renderer, collider and IsCollected in
 * step. CacheInitPosition has to run before the first ResetState, which moves the gem to the
 * remembered place.
 */
#include "game/world/gems/gem_view.h"

#include "engine/scene/entity.h"

namespace Game::Views::Gameplay {

void GemView::CacheInitPosition()
{
    _initPosition = GetEntity().Position();
}

void GemView::ResetState()
{
    _renderer.SetOn(true);
    _collider.SetOn(true);
    IsCollected = false;
    GetEntity().SetPosition(_initPosition);
}

void GemView::Collect()
{
    _effect.Play(true);
    _collider.SetOn(false);
    _renderer.SetOn(false);
    IsCollected = true;
}

void GemView::TriggerEntered(Engine::Collider& other)
{
    if (other.GetEntity().HasTag("Hero") && !IsCollected)
        TriggerEnter.Invoke(*this);
}

} // namespace Game::Views::Gameplay
