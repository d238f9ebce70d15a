/*
 * Takes one key from waiting to collected and back. The hero's touch only raises a signal; a
 * listener must answer with Collect, which starts the shrinking.
 */
#include "game/world/keys/key_view.h"

#include "engine/physics/collider.h"
#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"

namespace Game::Views::Gameplay {

using Corvix::Animation::Tweener::Tween;

void KeyView::ResetState()
{
    IsCollected = false;
    _collider.SetOn(true);
    // A Hide still running would go on shrinking the key after its scale is restored.
    StopAllRoutines();
    GetEntity().SetLocalScale(Engine::Vec3(1));
}

void KeyView::Collect()
{
    IsCollected = true;
    // Off at once, while the key is still visibly shrinking.
    _collider.SetOn(false);
    _collectFX.Play(true);
    StartRoutine(Hide());
}

Engine::Routine KeyView::Hide()
{
    co_await Tween(_hideTime,
                   [this](float progress) { GetEntity().SetLocalScale(Engine::Vec3(1 - progress)); });
}

void KeyView::Spin(float seconds)
{
    _transform.Rotate({0, 0, static_cast<float>(_rotationSpeed) * seconds});
}

void KeyView::Destroyed()
{
    TriggerEnter.Clear();
}

void KeyView::TriggerEntered(Engine::Collider& other)
{
    if (other.GetEntity().HasTag("Hero") && !IsCollected)
        TriggerEnter.Invoke(*this);
}

} // namespace Game::Views::Gameplay
