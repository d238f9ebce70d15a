#pragma once

#include "engine/animation/baked_clip.h"
#include "engine/core/signal.h"
#include "engine/math/color.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "game/data/game_enums.h"

namespace Game::Views::Gameplay {

struct MobViewParts {
    /// Holds the two still renderers: what stands still on the road.
    Engine::Entity& _staticModel;
    /// The baked clips "Idle_Mob" (looping) and "Collapse", both driving the animated renderer.
    Engine::BakedClipPlayer& _idleAnimation;
    Engine::BakedClipPlayer& _collapseAnimation;
    float _minAnimationSpeed = 0.8f;
    float _maxAnimationSpeed = 1.2f;
    Engine::MeshRenderer& _animatedRenderer;
    Engine::MeshRenderer& _highPolyRenderer;
    Engine::MeshRenderer& _lowPolyRenderer;
};

/// One stickman mob on the road or on a rotating circle. It is drawn in exactly one of three ways: a
/// coarse still far from the camera pointer, a finer still nearer, and a baked clip near the start or
/// while it collapses. All three share one material and carry the colour as their own "_Color", so a
/// crowd is drawn instanced. When the hero's collider (tagged "Hero") enters its trigger, it raises
/// TriggerEnter once, until it is reset.
///
///     mob.Initialize(ColorType::First, colors.GetColorValue(ColorType::First));
///     mob.TriggerEnter.AddListener([](MobView& mob) { mob.PlayCollapseAnimation(); });
class MobView : public Engine::WithParts<MobViewParts> {
public:
    static constexpr const char* IdleAnimation = "Idle_Mob";
    static constexpr const char* CollapseAnimation = "Collapse";
    static constexpr const char* ColorProperty = "_Color";

    enum class State { LowPoly, HighPoly, Animated };

    using WithParts::WithParts;

    /// Takes the colour, and the present world position as the one a reset returns to.
    void Initialize(Constants::ColorType color, Engine::Color value);
    /// Standing, still, at the initial place and in the initial colour.
    void ResetState();
    void SetModelColor(Engine::Color color);
    void ResetColor();
    /// Rage mode's colour; the initial colour stays for the next reset.
    void SetRageColor(Constants::ColorType color, Engine::Color value);
    void ResetPosition();
    /// The collapse, frozen on its first frame.
    void ResetAnimation();
    /// Restarts the idle clip from its beginning.
    void SetAnimationEnabled(bool isEnabled);
    void SetHighPolyEnabled(bool isEnabled);
    /// Plays the collapse once; the mob then vanishes until its next reset.
    void PlayCollapseAnimation();
    /// The rage magnet's pull: the same as a contact.
    void RageCollect();

    Engine::Entity& StaticModel() const { return _staticModel; }
    Constants::ColorType Color() const { return _color; }
    bool IsCollapseMode() const { return _isCollapseMode; }
    State DrawingState() const { return _state; }

    Engine::Signal<MobView&> TriggerEnter;
    bool IsRoadMob = false;

protected:
    void Created() override;
    void Destroyed() override;
    void TriggerEntered(Engine::Collider& other) override;

private:
    void UpdateState();
    void Paint(Engine::Color value);

    Constants::ColorType _color = Constants::ColorType::First;
    bool _isCollapseMode = false;
    bool _isAnimationEnabled = false;
    bool _isHighPolyEnabled = false;
    State _state = State::LowPoly;
    Engine::Vec3 _initialPosition{};
    Engine::Color _initialColorValue;
    Constants::ColorType _initialColor = Constants::ColorType::First;
};

} // namespace Game::Views::Gameplay
