#pragma once

#include "game/data/level_records.h"

#include <string>
#include <vector>

/// How a road's grid becomes a road record of the level database when a level is saved: the objects
/// go in the grid's own order (rows along the road first, then columns across it, then levels
/// upwards), and the road takes the type by which replays swap it for another. Whatever writes roads
/// writes them so, and a later save rewrites nothing.
namespace Game::DataTypes {

/// The type of a road saved in a level of the type and number: GemRush or Creative for those levels,
/// Tutorial in the first three regular levels, else by the column of its first MobA (Left below 3,
/// Center below 6, else Right), else Bonus when it holds a gem, else Unknown. The objects are in the
/// grid's order.
RoadType SavedRoadType(const std::vector<LevelObjectData>& objects, Constants::LevelType levelType,
                       int levelNumber);

/// Replaces the road's objects by these in the grid's order, one a cell (the last given for it), and
/// sets its type as a save does.
/// The resource of a profile's road mesh: "Meshes/road_flat", "Meshes/road_left_half" ...; its
/// collider's is the same with "_collider".
std::string ProfileMeshName(RoadProfileType profile);

void SaveRoad(RoadData& road, std::vector<LevelObjectData> objects, Constants::LevelType levelType,
              int levelNumber);

} // namespace Game::DataTypes
