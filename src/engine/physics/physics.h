#pragma once

#include "engine/math/vectors.h"

#include <cstdint>
#include <optional>

namespace Engine {

class Collider;

/// The world's rigid-body simulation, in metres, kilograms and seconds. Each physics step of the frame
/// runs the step callbacks, then the simulation, then the trigger contacts, which reach
/// Component::TriggerEntered and TriggerExited on both entities, the trigger's first. Within a step
/// every contact that begins is told before any that ends. Queries see every collider as it stands at
/// the moment of the call, also one placed earlier in the same frame.
///
///     const uint32_t roads = 1u << RoadsLayer;
///     if (const auto hit = Physics::Raycast({x, 10, z}, -Axis::Y, 10, roads))
///         body.SetPosition({x, 10 - hit->distance, z});
namespace Physics {

constexpr uint32_t AllLayers = 0xFFFFFFFF;

/// A collider that a ray met. The reference is good until the end of the frame.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// The nearest solid collider along the ray on one of the layers of the mask. Triggers are never hit.
/// The direction need not be of unit length; with none there is no hit.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                  uint32_t layerMask = AllLayers);

/// Metres per second squared; (0, -9.81, 0) at the start of a run.
void SetGravity(Vec3 gravity);
Vec3 Gravity();

/// Whether colliders of the two layers (0 to 31) meet at all, as solids or as triggers. Every pair does
/// at the start of a run. Set it before the colliders take part: a change leaves contacts that have
/// begun to the next step. Ray casts choose by their own mask.
void SetLayersCollide(int a, int b, bool collide);
bool LayersCollide(int a, int b);

/// For the Application: one step of the given length.
void Step(float seconds);

} // namespace Physics
} // namespace Engine
