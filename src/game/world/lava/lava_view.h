#pragma once

#include "engine/core/signal.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

#include <memory>

namespace Engine {
class BoxCollider;
}

namespace Game::Views::Gameplay {

struct LavaViewParts {
    /// Draws the pit: floor, cap and walls, one material each.
    Engine::MeshRenderer& _meshFilter;
};

/// The lava pits of one road, drawn from the start of the road's grid. The mesh comes authored with
/// the road's grid steps at speed scale 1 and is stretched along z by the same scale as the road.
///
///     lava.SetMesh(mesh, heroSettings.SpeedScale);
class LavaView : public Engine::WithParts<LavaViewParts> {
public:
    using WithParts::WithParts;

    /// With scale 1 the mesh itself; otherwise a copy whose vertices' z are multiplied by scale.
    void SetMesh(const std::shared_ptr<Engine::Mesh>& mesh, float scale);
    const std::shared_ptr<Engine::Mesh>& Mesh() const { return _meshFilter.mesh; }
};

struct LavaColliderViewParts {
    /// A trigger box centred on the entity.
    Engine::BoxCollider& _collider;
    /// Bubbles over the cell, looping from the level's load on.
    Engine::ParticleSystem* _bubbles = nullptr;
};

/// One lava cell's box. It raises TriggerEnter when the hero's collider (tagged "Hero") comes into it
/// and TriggerExit when it leaves.
class LavaColliderView : public Engine::WithParts<LavaColliderViewParts> {
public:
    using WithParts::WithParts;

    void SetColliderSize(float x, float y, float z);
    /// Starts the bubbles, when the cell has them.
    void PlayFX();
    Engine::BoxCollider& Collider() const { return _collider; }

    Engine::Signal<> TriggerEnter;
    Engine::Signal<> TriggerExit;

protected:
    void Destroyed() override;
    void TriggerEntered(Engine::Collider& other) override;
    void TriggerExited(Engine::Collider& other) override;
};

} // namespace Game::Views::Gameplay
