/*
 * Offers the physics world as free functions and keeps its table of colliding layers, one 32-bit
 * mask per layer.
 */
#include "engine/physics/physics.h"

#include "engine/math/numbers.h"
#include "engine/physics/physics_world.h"

namespace Engine::Physics {

using PhysicsDetail::World;

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask)
{
    return World::Get().Raycast(origin, direction, maxDistance, layerMask);
}

void SetGravity(Vec3 gravity)
{
    World::Get().SetGravity(gravity);
}

Vec3 Gravity()
{
    return World::Get().gravity;
}

void SetLayersCollide(int a, int b, bool collide)
{
    auto& collidesWith = World::Get().collidesWith;
    // Keeps the index inside the table and the shift below 32 bits: layer 40 counts as 31.
    a = Clamp(a, 0, 31);
    b = Clamp(b, 0, 31);
    // Written in both directions so that the table stays symmetrical, which lets LayersCollide
    // read just one.
    for (const auto [from, to] : {std::pair(a, b), std::pair(b, a)})
        collidesWith[from] = collide ? collidesWith[from] | 1u << to : collidesWith[from] & ~(1u << to);
}

bool LayersCollide(int a, int b)
{
    return World::Get().collidesWith[Clamp(a, 0, 31)] >> Clamp(b, 0, 31) & 1u;
}

void Step(float seconds)
{
    World::Get().Step(seconds);
}

} // namespace Engine::Physics
