/*
 * Holds the templates from which ObjectsFactory builds its pools. The factory's constructor
 * registers each field under its view type, with a container and an object name, and Instantiate
 * later finds the pool by that type alone. Registration takes the templates by value, so the
 * fields have to be filled before the factory is constructed.
 */
#pragma once

#include "engine/scene/object_template.h"

namespace Game::Views::Gameplay {
class ArenaView;
class BigArenaView;
class CircleView;
class GemView;
class KeyView;
class LavaColliderView;
class LavaView;
class MobView;
class PainterView;
class RoadView;
class StartCircleView;
class RotatingCircleView;
} // namespace Game::Views::Gameplay

namespace Game::Views::Gameplay::Obstacles {
class ObstacleView_0;
class ObstacleView_1;
class ObstacleView_2;
class ObstacleView_3;
class ObstacleView_4;
class ObstacleView_5;
class ObstacleView_6;
class ObstacleView_7;
} // namespace Game::Views::Gameplay::Obstacles

// This view lives in the global namespace, unlike the others, so its template below is named
// without a qualifier.
class EggView;

/// The object templates of a level's pooled objects, one a view type. The game scene fills them in
/// code, so a missing one fails to compile there; the level builder's factory instantiates them.
namespace Game::Configs {

struct TemplatesSettings {
    Engine::ObjectTemplate<EggView> EggTemplate;
    Engine::ObjectTemplate<Views::Gameplay::MobView> MobTemplate;
    Engine::ObjectTemplate<Views::Gameplay::PainterView> PainterTemplate;
    Engine::ObjectTemplate<Views::Gameplay::KeyView> KeyTemplate;
    // Lava and its colliders have separate pools and lists, although both kinds are placed in the
    // level view's lava container.
    Engine::ObjectTemplate<Views::Gameplay::LavaView> LavaTemplate;
    Engine::ObjectTemplate<Views::Gameplay::LavaColliderView> LavaColliderTemplate;
    Engine::ObjectTemplate<Views::Gameplay::ArenaView> ArenaTemplate;
    Engine::ObjectTemplate<Views::Gameplay::BigArenaView> bigArenaTemplate;
    Engine::ObjectTemplate<Views::Gameplay::CircleView> CircleTemplate;
    // ObjectsFactory::IsLoaded tests this field alone to tell whether the templates are there.
    Engine::ObjectTemplate<Views::Gameplay::RoadView> RoadTemplate;
    Engine::ObjectTemplate<Views::Gameplay::StartCircleView> StartCircleTemplate;
    // The suffix is the kind that InstantiateObstacle takes, 0 to 7. The pools' object names count
    // from 1 instead, so ObstacleTemplate_0 makes objects named Obstacle_1.
    Engine::ObjectTemplate<Views::Gameplay::Obstacles::ObstacleView_0> ObstacleTemplate_0;
    Engine::ObjectTemplate<Views::Gameplay::Obstacles::ObstacleView_1> ObstacleTemplate_1;
    Engine::ObjectTemplate<Views::Gameplay::Obstacles::ObstacleView_2> ObstacleTemplate_2;
    Engine::ObjectTemplate<Views::Gameplay::Obstacles::ObstacleView_3> ObstacleTemplate_3;
    Engine::ObjectTemplate<Views::Gameplay::Obstacles::ObstacleView_4> ObstacleTemplate_4;
    Engine::ObjectTemplate<Views::Gameplay::Obstacles::ObstacleView_5> ObstacleTemplate_5;
    Engine::ObjectTemplate<Views::Gameplay::Obstacles::ObstacleView_6> ObstacleTemplate_6;
    Engine::ObjectTemplate<Views::Gameplay::Obstacles::ObstacleView_7> ObstacleTemplate_7;
    Engine::ObjectTemplate<Views::Gameplay::RotatingCircleView> RotatingCircleTemplate;
    Engine::ObjectTemplate<Views::Gameplay::GemView> GemTemplate;
};

} // namespace Game::Configs
