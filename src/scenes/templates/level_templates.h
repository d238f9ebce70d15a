#pragma once

#include "engine/scene/object_template.h"
#include "game/data/build_level_settings.h"
#include "game/data/templates_settings.h"
#include "game/world/level/path_segment_view.h"
#include "game/world/mobs/mob_view.h"

#include <memory>

/// The templates of a level's pooled objects: the pieces of the track and the mob.
namespace GameScenes {

Engine::ObjectTemplate<Game::Views::Gameplay::StartCircleView> StartCircleTemplate();
Engine::ObjectTemplate<Game::Views::Gameplay::CircleView>
CircleTemplate(const Game::Configs::BuildLevelSettings& settings);
Engine::ObjectTemplate<Game::Views::Gameplay::ArenaView>
ArenaTemplate(const Game::Configs::BuildLevelSettings& settings);
Engine::ObjectTemplate<Game::Views::Gameplay::BigArenaView>
BigArenaTemplate(const Game::Configs::BuildLevelSettings& settings);
Engine::ObjectTemplate<Game::Views::Gameplay::RoadView> RoadTemplate();
Engine::ObjectTemplate<Game::Views::Gameplay::MobView> MobTemplate();

/// Every template of the record.
std::shared_ptr<Game::Configs::TemplatesSettings> LevelTemplates();

/// A track piece's renderer and collider on the entity, drawn with the road's materials.
Game::Views::Gameplay::PathSegmentViewParts AddTrackPiece(Engine::Entity& entity,
                                                          std::shared_ptr<Engine::Mesh> mesh,
                                                          std::shared_ptr<Engine::Mesh> collider);

} // namespace GameScenes
