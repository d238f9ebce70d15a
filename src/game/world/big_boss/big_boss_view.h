#pragma once

#include "engine/core/signal.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/entity.h"
#include "engine/scene/object_template.h"
#include "game/characters/animated_character.h"

#include <vector>

namespace Game::Views::Gameplay {

struct BigBossViewParts {
    /// The dizzy stars over the head, shown while the boss is tired.
    Engine::Entity& _starsTransform;
    /// The parent of the hat, on top of the head.
    Engine::Entity& _skinTransform;
    float _starsShowTime = 0.3f;
    /// Degrees per second of scaled time.
    float _starsRotationSpeed = 180;
    Engine::ParticleSystem& _rageFx;
    Engine::ParticleSystem& _punchFx;
    Engine::ParticleSystem& _beatenFx;
    Engine::ParticleSystem& _fatalityFx;
    Engine::ParticleSystem& _fallingFx;
    std::vector<Engine::ParticleSystem*> _confettiFx;
};

/// The giant at the end of a big-boss level: its clips, its hat, the dizzy stars and its effects. The
/// hero's collider (tag "Hero") entering its trigger raises TriggerEnter; the clip events
/// "OnPunchDamage", "OnPunchRelease", "OnPunchCompleted", "OnRageCompleted" and "OnFalling" raise the
/// signals of the same names. Star fades run on unscaled time, their turning on scaled time.
///
///     boss.Add<BigBossView>(BigBossViewParts{stars, skin, 0.3f, 180, rage, punch, ...},
///                           AnimatedCharacterParts{player});
class BigBossView : public Engine::WithParts<BigBossViewParts, AnimatedCharacter> {
public:
    BigBossView(Engine::Entity& entity, BigBossViewParts parts, AnimatedCharacterParts animated);

    Engine::Signal<> TriggerEnter;
    Engine::Signal<> PunchDamage;
    Engine::Signal<> PunchRelease;
    Engine::Signal<> PunchCompleted;
    Engine::Signal<> RageCompleted;
    Engine::Signal<> Falling;

    /// Takes the current hat off and puts a new one made from the template on the head.
    void SetSkin(const Engine::ObjectTemplate<Engine::Entity>& hat);
    /// The hat worn, or null.
    Engine::Entity* ActiveSkin() const { return _activeSkin; }

    void ShowStars();
    void HideStars(bool immediate);
    bool AreStarsShowed() const { return _isStarsShowed; }

    void PlayRageFX() { _rageFx.Play(); }
    void PlayPunchFX() { _punchFx.Play(); }
    void PlayBeatenFX() { _beatenFx.Play(); }
    void PlayFatalityFX() { _fatalityFx.Play(); }
    void PlayFallingFX() { _fallingFx.Play(); }
    void PlayConfettiFX();

    void SetVisibility(bool isVisible) { GetEntity().SetActive(isVisible); }

private:
    void Created() override;
    void Update() override;
    void TriggerEntered(Engine::Collider& other) override;
    void Destroyed() override;

    Engine::Routine ScaleStars(float from, float to, bool deactivate);

    bool _isStarsShowed = false;
    Engine::Entity* _activeSkin = nullptr;
};

} // namespace Game::Views::Gameplay
