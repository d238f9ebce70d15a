#pragma once

#include "engine/render/mesh.h"

/// The toy crown that the hero earns: a gold band that flares upward into five rounded points, a ball
/// on each point and a jewel on the band below it. It is drawn at scale 0.01, so its units are
/// centimetres at hero scale 1; it stands on y = 0 and fits a head of 25 cm radius when sunk 6 cm
/// into it. Its colours are in the vertices, for a white material.
namespace Game::Views::Gameplay {

Engine::Mesh MakeCrownMesh();

} // namespace Game::Views::Gameplay
