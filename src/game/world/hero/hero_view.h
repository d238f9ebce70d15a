#pragma once

#include "engine/animation/skinned_renderer.h"
#include "engine/math/color.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "game/characters/character_base_view.h"
#include "game/data/game_enums.h"

#include <array>
#include <memory>
#include <vector>

namespace Game::Views::Gameplay {

struct HeroViewParts {
    /// The hero's body, on the view's own entity: every move goes through it.
    Engine::RigidBody& _rigidbody;
    /// Slot 0 the skin, slot 1 the body colour.
    Engine::SkinnedRenderer& _renderer;
    /// The crown on the head, and the head anchor whose world position is the hero's head.
    Engine::Entity& _crown;
    Engine::Entity& _crownTransform;
    Engine::ParticleSystem& _upgradeFx;
    Engine::ParticleSystem& _lavaFx;
    /// By colour: First, Second, Third.
    std::array<Engine::ParticleSystem*, 3> _changeColorEffects;
    std::array<Engine::ParticleSystem*, 3> _collectEffects;
    /// Worn by the egg and special-character looks.
    std::vector<Engine::Entity*> _pendants;
    /// The body-colour material, whose shader reads "_Color", "_Clamp" and "_RimIntensity".
    std::shared_ptr<Engine::Material> _skinDefaultMat;
    std::shared_ptr<Engine::Material> _skinMat;
    /// The fraction of the size easing's curve covered in one frame, whatever the frame's length.
    float _scaleLerpSpeed = 0.75f;
    /// Seconds of the growth and shrink flashes.
    float _scaleTweenTime = 0.25f;
};

/// The hero as it stands in the scene: its body, renderer, effects and pendants. It eases its size
/// towards the scale its controller asks for, and plays the shader flashes that mark growth, damage
/// and colour changes. Positions are the body's, in the world; yaws are degrees. Its routines are not
/// started here: the controller runs them as its own.
///
///     hero.Add<HeroView>(HeroViewParts{body, renderer, crown, anchor, upgrade, lava, ...},
///                        CharacterBaseViewParts{punch, damage, fatality}, AnimatedCharacterParts{player});
///     co_await view.PlayIncreaseScaleFX();
class HeroView : public Engine::WithParts<HeroViewParts, CharacterBaseView> {
public:
    HeroView(Engine::Entity& entity, HeroViewParts parts, CharacterBaseViewParts base,
             AnimatedCharacterParts animated);

    Engine::Signal<> RetreatCompleted;
    Engine::Signal<> FootStep;

    /// The world position of the head anchor.
    Engine::Vec3 CrownPosition() const;
    Engine::Vec3 Position() const { return _rigidbody.Position(); }
    float Scale() const;

    /// Colour, pose, size, flash values, materials and collisions as at creation.
    void ResetState();
    /// Immediate sets the size at once; otherwise it eases there frame by frame.
    void SetScale(float scale, bool immediate);

    Engine::Routine PlayIncreaseScaleFX();
    /// With colorTween the flash starts from grey.
    Engine::Routine PlayDecreaseScaleFX(bool colorTween);
    /// Blends the body colour over seconds of scaled time; a later flash ends on the new colour.
    Engine::Routine ChangeColorRoutine(Engine::Color color, float time);

    void PlayChangeColorFx(Constants::ColorType color);
    void PlayCollectMobFx(Constants::ColorType color);
    void PlayLavaFx() { _lavaFx.Play(); }
    void StopLavaFx() { _lavaFx.Stop(); }
    void PlayUpgradeFX() { _upgradeFx.Play(); }

    void SetRendererEnabled(bool enabled) { _renderer.SetOn(enabled); }
    bool IsRendererEnabled() const { return _renderer.IsOn(); }
    void EnableCollides() { _rigidbody.SetDetectCollisions(true); }
    void DisableCollides() { _rigidbody.SetDetectCollisions(false); }

    /// Null puts the default skin back.
    void SetSkinMat(std::shared_ptr<Engine::Material> material);
    /// In slot 0 until ResetMaterial.
    void SetCustomMaterial(std::shared_ptr<Engine::Material> material);
    /// In every slot, so the whole hero wears it, until ResetMaterial.
    void SetWholeMaterial(const std::shared_ptr<Engine::Material>& material);
    void ResetMaterial();
    /// Hides every pendant, then shows those at the indices.
    void SetPendantShow(const std::vector<int>& indices);

    void MoveZ(float d);
    void SetPositionX(float x);
    void SetPositionY(float y);
    void SetPositionZ(float z);
    void SetPosition(Engine::Vec3 position);
    /// Turns about y alone, to face the point.
    void LookAt(Engine::Vec3 point);
    void SetRotationY(float yaw);
    float GetRotationY() const;

    /// The colour the body shows at rest and ends each flash on.
    Engine::Color CurrentColor() const { return _currentColor; }
    /// The body-colour material in use.
    const Engine::Material& BodyMaterial() const { return *_material; }

protected:
    void OnRetreatCompleted() override { RetreatCompleted.Invoke(); }
    void OnFootStep() override { FootStep.Invoke(); }

private:
    void Created() override;
    void Update() override;

    Engine::Routine Flash(float clamp, float rim, bool isGrey);
    /// Writes the body-colour values, to the skin's default material as well.
    void SetBodyValues(float clamp, float rim, Engine::Color color);
    void SetBodyColor(Engine::Color color);

    float _targetScale = 1;
    float _initialClampProperty = 0;
    float _initialRimProperty = 0;
    Engine::Vec3 _initialPosition{};
    Engine::Color _initialColor;
    Engine::Color _currentColor;
    std::shared_ptr<Engine::Material> _material;
};

} // namespace Game::Views::Gameplay
