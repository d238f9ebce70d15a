#pragma once

#include "engine/core/signal.h"
#include "engine/math/vectors.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "game/components/buttons/trigger_component.h"

#include <vector>

namespace Game::Services {
class WallBuilder;
}

namespace Game::Views::Gameplay {

struct BrickViewParts {
    Engine::RigidBody& Rigidbody;
    Engine::MeshRenderer& MeshRenderer;
};

/// One loose brick of a wall: a dynamic body that stays hidden until its wall is hit.
class BrickView : public Engine::WithParts<BrickViewParts> {
public:
    using BrickViewParts::MeshRenderer;
    using BrickViewParts::Rigidbody;
    using WithParts::WithParts;
};

struct WallViewParts {
    /// The wall's own trigger: the hero or the boss running into it.
    Engine::BoxCollider& _collider;
    /// The whole wall, one mesh for all its bricks.
    Engine::MeshRenderer& _meshRenderer;
    /// The burst of a break: chips and dust.
    std::vector<Engine::ParticleSystem*> _effects;
    /// A trigger a little before the wall, which notices the hero coming.
    Components::Buttons::TriggerComponent& _enterTrigger;
};

/// A brick wall across the road, standing on its origin and facing −z. Whole, it is one combined mesh
/// and a trigger; once hit it shows its bricks instead and lets them fall under physics. It tells its
/// controller that the hero is coming (TriggerEnter), and that the hero's collider (tagged "Hero") or
/// the boss's ("Boss") has run into it.
///
///     WallView& wall = builder.CreateWall(z);
///     wall.Initialize(level, settings.GetWallDamage(level), builder, rows);
///     wall.WallCollide.AddListener(this, &WallsController::OnWallCollide);
class WallView : public Engine::WithParts<WallViewParts> {
public:
    using WithParts::WithParts;

    /// Takes a brick from the builder for every place of a wall of that many rows, hidden and still,
    /// and shows the combined mesh of that height, with the trigger on.
    void Initialize(int level, int damage, Services::WallBuilder& builder, int rows);
    /// Whole again: the combined mesh and the trigger on, every brick hidden back in its place.
    void ResetState();
    /// Forgets the places of its bricks; the builder takes the bricks themselves back.
    void Clear();
    void SetColliderEnabled(bool isEnabled);
    /// Hides the combined mesh and gives every brick this mass and gravity.
    void SetBreakable(float mass);
    void PlayBreakFX();

    int Level = 0;
    int Damage = 0;
    /// (0, 0, the wall's world z).
    Engine::Vec3 Position{};
    std::vector<BrickView*> Bricks;
    std::vector<Engine::Entity*> BrickTransforms;

    Engine::Signal<WallView&> TriggerEnter;
    Engine::Signal<WallView&> WallCollide;
    Engine::Signal<WallView&> BossCollide;

    bool IsWhole() const { return _meshRenderer.IsOn(); }
    bool IsColliderEnabled() const { return _collider.IsOn(); }
    const std::vector<Engine::Vec3>& BrickPositions() const { return _positions; }

protected:
    void Created() override;
    void Destroyed() override;
    void TriggerEntered(Engine::Collider& other) override;

private:
    /// Hidden, without gravity, at rest at its place in the wall.
    void PutBack(BrickView& brick, Engine::Vec3 position);

    /// The bricks' world positions, in the order of Bricks.
    std::vector<Engine::Vec3> _positions;
};

} // namespace Game::Views::Gameplay
