#pragma once

#include "engine/scene/object_template.h"
#include "ui/hud/levels_progress_point_view.h"

/// The points of the level strip: a disc in the passed or the dimmed colour, a ring around the
/// current one, and a number, a gem or a crown.
namespace GameScenes {

Engine::ObjectTemplate<Game::Views::Canvas::LevelsProgressRegularPointView> RegularPointTemplate();
Engine::ObjectTemplate<Game::Views::Canvas::LevelsProgressBonusPointView> BonusPointTemplate();
Engine::ObjectTemplate<Game::Views::Canvas::LevelsProgressBossPointView> BossPointTemplate();

} // namespace GameScenes
