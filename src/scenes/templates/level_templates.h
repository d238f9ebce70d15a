#pragma once

#include "engine/render/material.h"
#include "engine/scene/object_template.h"
#include "game/data/build_level_settings.h"
#include "game/data/templates_settings.h"
#include "game/data/wall_settings.h"
#include "game/world/gems/gem_view.h"
#include "game/world/keys/key_view.h"
#include "game/world/lava/lava_view.h"
#include "game/world/level/path_segment_view.h"
#include "game/world/mobs/mob_view.h"
#include "game/world/obstacles/obstacle_view.h"
#include "game/world/obstacles/rotating_circle_view.h"
#include "game/world/painters/painter_view.h"
#include "game/world/walls/wall_view.h"

#include <memory>

/// The templates of a level's pooled objects: the pieces of the track, the mob, the gem, the brick
/// wall, keys, painters, lava, the obstacles and the rotating circle.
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
/// The gem's cut stone, its girdle 0.34 m across the middle, and its shining material, shared by every
/// gem that stands in the world.
const std::shared_ptr<Engine::Mesh>& GemStoneMesh();
const std::shared_ptr<Engine::Material>& GemStoneMaterial();
Engine::ObjectTemplate<Game::Views::Gameplay::PainterView> PainterTemplate();
Engine::ObjectTemplate<Game::Views::Gameplay::KeyView> KeyTemplate();
Engine::ObjectTemplate<Game::Views::Gameplay::LavaView> LavaTemplate();
/// A box as long as a lava cell of a road stretched by the speed scale.
Engine::ObjectTemplate<Game::Views::Gameplay::LavaColliderView>
LavaColliderTemplate(const Game::Configs::BuildLevelSettings& settings, float speedScale);

/// A brick of a wall, its mesh, and the wall itself, sized by the record.
std::shared_ptr<Engine::Mesh> BrickMesh(const Game::Configs::WallSettings& settings);
Engine::ObjectTemplate<Game::Views::Gameplay::BrickView>
BrickTemplate(const Game::Configs::WallSettings& settings);
Engine::ObjectTemplate<Game::Views::Gameplay::WallView>
WallTemplate(const Game::Configs::WallSettings& settings);
/// The eight obstacles and the rotating circle, into the record.
void AddObstacleTemplates(Game::Configs::TemplatesSettings& templates,
                          const Game::Configs::BuildLevelSettings& settings);
Engine::ObjectTemplate<Game::Views::Gameplay::GemView> GemTemplate();

/// Every template of the record.
std::shared_ptr<Game::Configs::TemplatesSettings> LevelTemplates();

/// A track piece's renderer and collider on the entity, drawn with the road's materials.
Game::Views::Gameplay::PathSegmentViewParts AddTrackPiece(Engine::Entity& entity,
                                                          std::shared_ptr<Engine::Mesh> mesh,
                                                          std::shared_ptr<Engine::Mesh> collider);

} // namespace GameScenes
