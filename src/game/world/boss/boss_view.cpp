/*
 * Plays the boss's effects and landing clip, restores it to its starting condition and passes
 * engine callbacks on as signals. The pelvis ties these together: its resting place is remembered
 * at creation, a reset puts it back there, and the wind and finish effects take their place from
 * it at the moment they start.
 */
#include "game/world/boss/boss_view.h"

#include "engine/core/log.h"
#include "engine/math/numbers.h"

namespace Game::Views::Gameplay {

BossView::BossView(Engine::Entity& entity, BossViewParts parts, CharacterBaseViewParts base,
                   AnimatedCharacterParts animated)
    : WithParts(entity, parts, base, animated)
{
    _animationPlayer.Event("OnWallSmash").AddListener(this, &BossView::OnWallSmash);
}

void BossView::Created()
{
    // Has to be read before any clip moves the pelvis, since ResetAnimation puts the pelvis back
    // exactly here.
    _initPlevisPosition = _plevisTransform.LocalPosition();
}

void BossView::ResetState()
{
    ResetAnimation();
    SetColliderEnabled(true);
    StopWindEffect();
    StopSmokeEffect();
    SetBoundsSize(1);
}

void BossView::ResetAnimation()
{
    _plevisTransform.SetLocalPosition(_initPlevisPosition);
}

void BossView::PlayRagdollAnimation(const Engine::Asset<Engine::AnimationClip>& clip, float speed)
{
    const std::shared_ptr<Engine::AnimationClip> loaded = clip.Load();
    // The flight lands all the same, without its clip.
    if (!loaded) {
        Engine::Log::Error("The boss has no landing clip to play");
        return;
    }
    Engine::AnimationState& state = _animationPlayer.Play({.clip = loaded, .speed = 1, .fadeDuration = 0.1f});
    state.SetSpeed(speed);
}

void BossView::PlaySmokeEffect()
{
    UpdateSmokePosition();
    _smokeEffect.Play();
}

void BossView::PlayWindEffect()
{
    _windEffect.GetEntity().SetPosition(PlevisPosition());
    _windEffect.Play();
}

void BossView::PlayFinishEffects()
{
    Engine::Entity& effects = _finishEffectsTransform;
    const Engine::Vec3 position = effects.Position();
    // Only z comes from the pelvis, so the effects move along the road to the body while x and
    // height stay. The scale then undoes the boss's own: with the boss at scale 2 the effects get
    // 0.5, which makes 1 in the world.
    effects.SetPosition({position.x, position.y, PlevisPosition().z});
    // A boss scaled to nothing leaves the effects at their own size.
    effects.SetLocalScale(Engine::Vec3(Engine::DivideOr(1, GetEntity().LocalScale().x, 1)));
    for (Engine::ParticleSystem* system : effects.FindAllInChildren<Engine::ParticleSystem>())
        system->Play(false);
}

void BossView::TriggerEntered(Engine::Collider& other)
{
    // Colliders without the Hero tag pass through the trigger unnoticed.
    if (other.GetEntity().HasTag("Hero"))
        TriggerEnter.Invoke();
}

void BossView::Destroyed()
{
    TriggerEnter.Clear();
    WallSmash.Clear();
}

} // namespace Game::Views::Gameplay
