#pragma once

#include "engine/core/signal.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "game/components/buttons/trigger_component.h"

#include <memory>
#include <vector>

/// A moving trap standing at the centre of a circle of the track. Its pose is a function of its
/// phase, the hero's place within the obstacle's cycle (0 to 1, see ObstaclesController), never of
/// time: it stands still while the hero does. Its harmful parts are triggers; touching one raises
/// LooseTrigger. Some kinds have a button on the road before them, which raises ButtonTrigger. An
/// inverted obstacle moves the other way round, so that neighbours alternate. Angles are degrees,
/// lengths metres, in the obstacle's own space: x across the road, z along it.
///
///     obstacle.LooseTrigger.AddListener(this, &ObstaclesController::OnLooseTrigger);
///     obstacle.UpdatePosition(0.25f);
namespace Game::Views::Gameplay::Obstacles {

struct ObstacleViewParts {
    /// The arrow on the road that shows the way past it on the first levels; none for some kinds.
    Engine::Entity* _tutorialArrow = nullptr;
    /// The harmful parts.
    std::vector<Components::Buttons::TriggerComponent*> _triggers;
    /// The button that switches it off, when it has one.
    Components::Buttons::TriggerComponent* _buttonTrigger = nullptr;
};

class ObstacleView : public Engine::WithParts<ObstacleViewParts> {
public:
    ObstacleView(Engine::Entity& entity, Parts parts);

    /// The kind, 0 to 7, as the level builder made it.
    int Type = 0;

    Engine::Signal<ObstacleView&> LooseTrigger;
    Engine::Signal<ObstacleView&> ButtonTrigger;

    bool HasButton() const { return _buttonTrigger != nullptr; }
    bool IsEnabled() const { return _isEnabled; }
    bool IsInverted() const { return _isInverted; }
    const std::vector<Components::Buttons::TriggerComponent*>& Triggers() const { return _triggers; }
    Components::Buttons::TriggerComponent* Button() const { return _buttonTrigger; }

    /// Takes the direction, and shows the tutorial arrow only in tutorial mode, pointing the way that
    /// suits the direction.
    virtual void Initialize(bool isInverted, bool isTutorialMode);
    /// A switched-off obstacle harms nobody.
    virtual void SetEnabled(bool isEnabled);
    /// Poses it at the phase, 0 to 1.
    virtual void UpdatePosition(float phase) = 0;

    /// The triangle 0 → 1 → 0 over one cycle: 2t before the half, then back down.
    static float GetRewindedTime(float t);

protected:
    void Created() override;
    void Destroyed() override;

    float Sign() const { return _isInverted ? -1.0f : 1.0f; }

    bool _isEnabled = true;
    bool _isInverted = false;
};

/// Spinning bars about the centre: a full turn a period.
struct ObstacleView0Parts {
    Engine::Entity& _transform;
};

class ObstacleView_0 : public Engine::WithParts<ObstacleView0Parts, ObstacleView> {
public:
    using WithParts::WithParts;
    void UpdatePosition(float phase) override;
};

/// A spiked roller that slides from side to side, spinning as it goes.
struct ObstacleView1Parts {
    Engine::Entity& _transform;
};

class ObstacleView_1 : public Engine::WithParts<ObstacleView1Parts, ObstacleView> {
public:
    static constexpr float OffsetX = 2.5f;
    /// Degrees a second of unscaled time.
    static constexpr float RotationSpeed = 350;

    using WithParts::WithParts;
    void UpdatePosition(float phase) override;
};

/// A hammer that swings across the road from a gantry.
struct ObstacleView2Parts {
    Engine::Entity& _transform;
};

class ObstacleView_2 : public Engine::WithParts<ObstacleView2Parts, ObstacleView> {
public:
    static constexpr float MaxAngle = 90;

    using WithParts::WithParts;
    void UpdatePosition(float phase) override;
};

/// Two bars side by side that spin against each other, a quarter turn apart.
struct ObstacleView3Parts {
    Engine::Entity& _transformL;
    Engine::Entity& _transformR;
};

class ObstacleView_3 : public Engine::WithParts<ObstacleView3Parts, ObstacleView> {
public:
    using WithParts::WithParts;
    void UpdatePosition(float phase) override;
};

/// A gate of two barrier arms that rise and fall, and the button before it that lays them down.
struct ObstacleView4Parts {
    Engine::Entity& _transformL;
    Engine::Entity& _transformR;
    std::vector<Engine::MeshRenderer*> _obstacleRenderers;
    Engine::MeshRenderer& _buttonRenderer;
    std::shared_ptr<Engine::Material> _obstacleNormalMaterial;
    std::shared_ptr<Engine::Material> _obstacleDisabledMaterial;
    std::shared_ptr<Engine::Material> _buttonNormalMaterial;
    std::shared_ptr<Engine::Material> _buttonDisabledMaterial;
};

class ObstacleView_4 : public Engine::WithParts<ObstacleView4Parts, ObstacleView> {
public:
    using WithParts::WithParts;
    /// Also shows it: the arms and the button turn grey when it is off.
    void SetEnabled(bool isEnabled) override;
    void UpdatePosition(float phase) override;
};

/// Two axes hanging from a beam, swinging in mirror image.
struct ObstacleView5Parts {
    Engine::Entity& _transformL;
    Engine::Entity& _transformR;
};

class ObstacleView_5 : public Engine::WithParts<ObstacleView5Parts, ObstacleView> {
public:
    static constexpr float MinAngle = -60;
    static constexpr float MaxAngle = 90;

    using WithParts::WithParts;
    void UpdatePosition(float phase) override;
};

/// A sweeper: one spiked arm about a tall post, a full turn a period.
struct ObstacleView6Parts {
    Engine::Entity& _transform;
};

class ObstacleView_6 : public Engine::WithParts<ObstacleView6Parts, ObstacleView> {
public:
    using WithParts::WithParts;
    void UpdatePosition(float phase) override;
};

/// Two saw blades that close in on the middle and part again, spinning against each other.
struct ObstacleView7Parts {
    /// Shown instead of the other arrow when the obstacle is inverted: straight on.
    Engine::Entity* _tutorialArrowForward = nullptr;
    Engine::Entity& _transformL;
    Engine::Entity& _transformR;
};

class ObstacleView_7 : public Engine::WithParts<ObstacleView7Parts, ObstacleView> {
public:
    static constexpr float ShiftX = 1.45f;
    static constexpr float OffsetX = 1.8f;
    static constexpr float RotationSpeed = 350;

    using WithParts::WithParts;
    void Initialize(bool isInverted, bool isTutorialMode) override;
    void UpdatePosition(float phase) override;
};

} // namespace Game::Views::Gameplay::Obstacles
