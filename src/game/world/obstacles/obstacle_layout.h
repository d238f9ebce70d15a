#pragma once

#include "game/world/obstacles/obstacle_view.h"
#include "game/world/obstacles/rotating_circle_view.h"

/// What the obstacles and the rotating circle look like, each filling an empty entity. Every obstacle
/// stands at the centre of a circle of the track (radius 6 m); x runs across the road, z along it.
/// Harmful parts are red and spiked or toothed, each with a trigger of its own drawn shape; frames
/// and posts are light and harmless. All share the materials under "obstacles/", which fade.
namespace Game::Views::Gameplay::Obstacles {

ObstacleView_0& BuildObstacle0(Engine::Entity& obstacle);
ObstacleView_1& BuildObstacle1(Engine::Entity& obstacle);
ObstacleView_2& BuildObstacle2(Engine::Entity& obstacle);
ObstacleView_3& BuildObstacle3(Engine::Entity& obstacle);
/// `buttonZ`: where its button lies on the road before it, from its centre.
ObstacleView_4& BuildObstacle4(Engine::Entity& obstacle, float buttonZ);
ObstacleView_5& BuildObstacle5(Engine::Entity& obstacle);
ObstacleView_6& BuildObstacle6(Engine::Entity& obstacle);
ObstacleView_7& BuildObstacle7(Engine::Entity& obstacle);

} // namespace Game::Views::Gameplay::Obstacles

namespace Game::Views::Gameplay {

/// A striped turntable of the radius lying on a circle of the track, carrying its mobs.
RotatingCircleView& BuildRotatingCircle(Engine::Entity& circle, float radius);

} // namespace Game::Views::Gameplay
