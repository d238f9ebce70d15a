#pragma once

#include "engine/render/mesh.h"

/// Simple solids built at run time, centred on the origin, with normals and texture coordinates:
/// stand-ins, colliders to look at, and pieces to combine into models.
namespace Engine::MeshShapes {

/// Flat faces, so that its edges stay sharp.
Mesh Box(Vec3 size);

/// Smooth, from pole to pole in rings; at least 3 segments around and 2 rings.
Mesh Sphere(float radius, int segments = 16, int rings = 8);

/// A cylinder along y with a half sphere at each end, `height` from tip to tip.
Mesh Capsule(float radius, float height, int segments = 12, int rings = 4);

/// A flat grid in x and z, facing up, with `cells` squares to a side.
Mesh Plane(Vec2 size, int cells = 1);

/// A flat card in x and y of size metres, facing −z toward a camera that looks along +z: sprites,
/// particles and text in the world.
Mesh Card(Vec2 size = {1, 1});

} // namespace Engine::MeshShapes
