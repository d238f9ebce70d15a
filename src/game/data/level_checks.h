#pragma once

#include "game/data/build_level_settings.h"
#include "game/data/hero_settings.h"
#include "game/data/levels_data.h"

/// What start-up checks of the level database and the builder's settings before the game scene loads:
/// the limits that building and replaying levels relies on, which the files' readers cannot see alone.
/// Duplicate road ids and profile types, and segments that name a missing road, are refused already
/// when the database loads.
namespace Game {

/// Throws Engine::FileError naming the file and the entry at the first breach: a divisor or size that
/// must be positive, an object outside its road's grid, lava where the pit draws none, a road whose
/// profile has no meshes, too few regular levels to replay, a difficulty table out of order, or a road
/// type that a replayed level uses but that has no long road to stand in for it.
void ValidateLevels(const DataTypes::LevelsData& levels, const Configs::BuildLevelSettings& settings,
                    const Configs::HeroSettings& heroSettings);

} // namespace Game
