#pragma once

#include "engine/core/signal.h"
#include "engine/particles/particle_system.h"
#include "game/characters/animated_character.h"

namespace Game::Views::Gameplay {

struct CharacterBaseViewParts {
    Engine::ParticleSystem& _punchFX;
    Engine::ParticleSystem& _damageFX;
    Engine::ParticleSystem& _fatalityFX;
};

/// What the hero and the boss share: their hit effects, and the clips' named events turned into
/// signals for their controllers. An event "OnPunchDamage" in a clip raises PunchDamage, and so on.
///
///     boss.Add<CharacterBaseView>(CharacterBaseViewParts{punch, damage, fatality},
///                                 AnimatedCharacterParts{player});
class CharacterBaseView : public Engine::WithParts<CharacterBaseViewParts, AnimatedCharacter> {
public:
    CharacterBaseView(Engine::Entity& entity, CharacterBaseViewParts parts, AnimatedCharacterParts animated);

    Engine::Signal<> PunchCompleted;
    Engine::Signal<> PunchDamage;
    Engine::Signal<> HurtCompleted;
    Engine::Signal<> FatalityDamage;
    Engine::Signal<> Falling;
    Engine::Signal<> FallingCompleted;
    Engine::Signal<> VictoryCompleted;

    /// With the systems below them.
    void PlayFatalityFX() { _fatalityFX.Play(); }
    void PlayPunchFX() { _punchFX.Play(); }
    void PlayDamageFX() { _damageFX.Play(); }

protected:
    // The receivers of the clips' events.
    void OnPunchCompleted() { PunchCompleted.Invoke(); }
    void OnPunchDamage() { PunchDamage.Invoke(); }
    void OnFalling() { Falling.Invoke(); }
    void OnFallingCompleted() { FallingCompleted.Invoke(); }
    void OnFatalityDamage() { FatalityDamage.Invoke(); }
    void OnHurtCompleted() { HurtCompleted.Invoke(); }
    void OnVictoryCompleted() { VictoryCompleted.Invoke(); }
    /// The hero has its own.
    virtual void OnRetreatCompleted() {}
    virtual void OnFootStep() {}
};

} // namespace Game::Views::Gameplay
