#pragma once

#include "engine/animation/animator.h"
#include "engine/core/signal.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace Game::Views::Gameplay {

struct ChestViewParts {
    /// Takes the triggers "ChestOpen", "ChestDamage" and "Restart".
    Engine::Animator& _animator;
    Engine::ParticleSystem& _damageFx;
    Engine::ParticleSystem& _openFx;
    /// The glow out of the open chest; it keeps shining until stopped.
    Engine::ParticleSystem& _shineFx;
    /// The celebration when the gem rush is won.
    std::vector<Engine::ParticleSystem*> _completeEffects;
};

/// The treasure chest at the end of a gem-rush level. It raises TriggerEnter each time the hero's
/// collider (tagged "Hero") enters its trigger; it shakes, bursts open and sparkles as its controller
/// tells it.
///
///     chest.PlayAnimation(Engine::Animator::Hash("ChestDamage"));
///     chest.PlayDamageFx();
class ChestView : public Engine::WithParts<ChestViewParts> {
public:
    using WithParts::WithParts;

    void PlayAnimation(int32_t trigger) { _animator.SetTrigger(trigger); }
    void PlayCompleteFx();
    void PlayOpenFx() { _openFx.Play(true); }
    void PlayShineFx() { _shineFx.Play(true); }
    void StopShineFx() { _shineFx.Stop(true, true); }
    void PlayDamageFx() { _damageFx.Play(true); }
    /// Shows or hides the whole chest, its trigger too.
    void SetVisibility(bool isVisible);

    Engine::Signal<> TriggerEnter;

protected:
    void Destroyed() override { TriggerEnter.Clear(); }
    void TriggerEntered(Engine::Collider& other) override;
};

} // namespace Game::Views::Gameplay
