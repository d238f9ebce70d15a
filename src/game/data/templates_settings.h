#pragma once

#include "engine/scene/object_template.h"

namespace Game::Views::Gameplay {
class ArenaView;
class BigArenaView;
class CircleView;
class GemView;
class MobView;
class RoadView;
class StartCircleView;
} // namespace Game::Views::Gameplay

/// The object templates of a level's pooled objects, one a view type. The game scene fills them in
/// code, so a missing one fails to compile there; the level builder's factory instantiates them.
namespace Game::Configs {

struct TemplatesSettings {
    Engine::ObjectTemplate<Views::Gameplay::MobView> MobTemplate;
    Engine::ObjectTemplate<Views::Gameplay::ArenaView> ArenaTemplate;
    Engine::ObjectTemplate<Views::Gameplay::BigArenaView> bigArenaTemplate;
    Engine::ObjectTemplate<Views::Gameplay::CircleView> CircleTemplate;
    Engine::ObjectTemplate<Views::Gameplay::RoadView> RoadTemplate;
    Engine::ObjectTemplate<Views::Gameplay::StartCircleView> StartCircleTemplate;
    Engine::ObjectTemplate<Views::Gameplay::GemView> GemTemplate;
};

} // namespace Game::Configs
