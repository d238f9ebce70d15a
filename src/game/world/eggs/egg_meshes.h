#pragma once

#include "engine/math/vectors.h"
#include "engine/render/mesh.h"

#include <memory>
#include <vector>

/// The shapes of the eggs, made in code: the egg itself and the pieces that the hero wears with an egg.
/// Metres; a shape turned about an axis is built about y, from a profile of (radius, height) points
/// listed from the bottom up.
namespace Game::Views::Gameplay::EggMeshes {

/// A solid turned about y.
std::shared_ptr<Engine::Mesh> Lathe(const std::vector<Engine::Vec2>& profile, const char* name,
                                    int segments = 24);
/// An egg of the width and the height, standing on y from -height/2 to height/2, its narrow end up.
std::shared_ptr<Engine::Mesh> Egg(float width, float height);
/// The top of a broken shell: a dome of the radius whose open rim is cut in teeth of the depth.
std::shared_ptr<Engine::Mesh> CrackedCap(float radius, float height, float toothDepth, int teeth);
/// A cone of the base radius and height, its point up y.
std::shared_ptr<Engine::Mesh> Cone(float radius, float height);

} // namespace Game::Views::Gameplay::EggMeshes
