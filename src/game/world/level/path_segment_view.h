#pragma once

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

#include <memory>

namespace Engine {
class MeshCollider;
}

namespace Game::Views::Gameplay {

struct PathSegmentViewParts {
    /// Holds the segment's own mesh, authored along +z from the segment's origin.
    Engine::MeshRenderer& _meshRenderer;
};

/// A piece of the track. The path merges every segment's mesh into one and switches the segment's own
/// renderer off. Submesh 0 is the borders, 1 the floor (drawn see-through where the road has lava), and
/// an optional 2 more floor.
class PathSegmentView : public Engine::WithParts<PathSegmentViewParts> {
public:
    using WithParts::WithParts;

    Engine::MeshRenderer& MeshRenderer() const { return _meshRenderer; }
    const std::shared_ptr<Engine::Mesh>& Mesh() const { return _meshRenderer.mesh; }
    bool HasLava = false;
};

class StartCircleView : public PathSegmentView {
public:
    using PathSegmentView::PathSegmentView;
};

class CircleView : public PathSegmentView {
public:
    using PathSegmentView::PathSegmentView;
};

class ArenaView : public PathSegmentView {
public:
    using PathSegmentView::PathSegmentView;
};

class BigArenaView : public PathSegmentView {
public:
    using PathSegmentView::PathSegmentView;
};

struct RoadViewParts {
    /// On the "Roads" layer, which the builder's height rays and the hero's ground rays look at.
    Engine::MeshCollider& _meshCollider;
};

/// A straight road of any length, made by stretching a cross-section's meshes, which are authored
/// DefaultRoadScale units long, along z.
class RoadView : public Engine::WithParts<RoadViewParts, PathSegmentView> {
public:
    static constexpr float DefaultRoadScale = 40;

    using WithParts::WithParts;

    void Initialize(float length, const Engine::Mesh& roadMesh, const Engine::Mesh& colliderMesh,
                    bool hasLava);

    /// A copy of the mesh with every z multiplied by length / DefaultRoadScale.
    static std::shared_ptr<Engine::Mesh> GetScaledMesh(const Engine::Mesh& mesh, float length);
};

} // namespace Game::Views::Gameplay
