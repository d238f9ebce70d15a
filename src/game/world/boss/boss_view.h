#pragma once

#include "engine/animation/skinned_renderer.h"
#include "engine/core/signal.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/entity.h"
#include "game/characters/character_base_view.h"

namespace Game::Views::Gameplay {

struct BossViewParts {
    Engine::ParticleSystem& _smokeEffect;
    Engine::ParticleSystem& _windEffect;
    Engine::SkinnedRenderer& _renreder;
    /// The trigger that the hero runs into; on the boss's own entity.
    Engine::Collider& _collider;
    Engine::Entity& _plevisTransform;
    Engine::Entity& _headTransform;
    Engine::Entity& _finishEffectsTransform;
};

/// The boss of a regular level: its clips, effects and trigger. The level builder places it and sizes
/// it; the fight and the finish track play it. The hero's collider (tag "Hero") entering the trigger
/// raises TriggerEnter; the wall landing clip's "OnWallSmash" event raises WallSmash. Positions are in
/// the world unless a name says local.
///
///     boss.Add<BossView>(BossViewParts{smoke, wind, renderer, trigger, pelvis, head, finish},
///                        CharacterBaseViewParts{punch, damage, fatality}, AnimatedCharacterParts{player});
class BossView : public Engine::WithParts<BossViewParts, CharacterBaseView> {
public:
    BossView(Engine::Entity& entity, BossViewParts parts, CharacterBaseViewParts base,
             AnimatedCharacterParts animated);

    Engine::Signal<> TriggerEnter;
    Engine::Signal<> WallSmash;

    Engine::Entity& HeadTransform() const { return _headTransform; }
    Engine::Vec3 HeadPosition() const { return _headTransform.Position(); }
    Engine::Vec3 PlevisPosition() const { return _plevisTransform.Position(); }

    /// The pelvis back in place, the trigger on, the effects off and the usual culling.
    void ResetState();
    void ResetAnimation();

    void SetColliderEnabled(bool isEnabled) { _collider.SetOn(isEnabled); }
    void SetScale(float scale) { GetEntity().SetLocalScale(Engine::Vec3(scale)); }
    void SetVisibility(bool isVisible) { GetEntity().SetActive(isVisible); }
    /// How far, in the boss's units, the figure may reach beyond its joints before it is culled.
    void SetBoundsSize(float size) { _renreder.boundsMargin = size; }

    /// A landing clip, with a short cross-fade, at the speed.
    void PlayRagdollAnimation(const Engine::Asset<Engine::AnimationClip>& clip, float speed);

    void PlaySmokeEffect();
    void StopSmokeEffect() { _smokeEffect.Stop(); }
    void UpdateSmokePosition() { _smokeEffect.GetEntity().SetPosition(PlevisPosition()); }
    void PlayWindEffect();
    void StopWindEffect() { _windEffect.Stop(); }
    /// Under the pelvis along the track, at the size of a boss of scale 1.
    void PlayFinishEffects();

private:
    void Created() override;
    void TriggerEntered(Engine::Collider& other) override;
    void Destroyed() override;
    void OnWallSmash() { WallSmash.Invoke(); }

    Engine::Vec3 _initPlevisPosition{};
};

} // namespace Game::Views::Gameplay
