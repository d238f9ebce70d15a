/*
 * Turns a loose list of placed objects into a road record. SaveRoad sorts the objects and drops
 * duplicates, then derives the type and the lava flag from the sorted list, and moves it into the
 * road last. SavedRoadType depends on that order, because it judges by the first mob it meets.
 */
#include "game/data/road_saving.h"

#include "engine/core/enum_name.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

namespace Game::DataTypes {

using Constants::LevelType;

RoadType SavedRoadType(const std::vector<LevelObjectData>& objects, LevelType levelType, int levelNumber)
{
    if (levelType == LevelType::GemRush)
        return RoadType::GemRush;
    if (levelType == LevelType::Creative)
        return RoadType::Creative;
    if (levelNumber <= 2)
        return RoadType::Tutorial;
    // In grid order this is the mob nearest the road's start, and in its row the one with the
    // lowest x. A mob at x 2 gives Left, 5 gives Center and 6 gives Right.
    const auto firstMob = std::find_if(objects.begin(), objects.end(), [](const LevelObjectData& object) {
        return object.Type() == LevelObjectType::MobA;
    });
    if (firstMob != objects.end()) {
        const float x = firstMob->GridPosition().x;
        return x < 3 ? RoadType::Left : x < 6 ? RoadType::Center : RoadType::Right;
    }
    const bool hasGem = std::any_of(objects.begin(), objects.end(), [](const LevelObjectData& object) {
        return object.Type() == LevelObjectType::Gem;
    });
    return hasGem ? RoadType::Bonus : RoadType::Unknown;
}

std::string ProfileMeshName(RoadProfileType profile)
{
    std::string name = "Meshes/road_";
    for (const char c : std::string(Engine::EnumName(profile))) {
        // The prefix already ends in an underscore, so the first capital adds none: LeftHalf
        // becomes left_half. Renaming a profile's enumerator changes the path looked up.
        if (std::isupper(static_cast<unsigned char>(c)) && name.back() != '_')
            name += '_';
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

void SaveRoad(RoadData& road, std::vector<LevelObjectData> objects, LevelType levelType, int levelNumber)
{
    // A cell holds one thing: the one drawn last.
    std::map<std::tuple<float, float, float>, LevelObjectData> cells;
    for (const LevelObjectData& object : objects) {
        const Engine::Vec3 p = object.GridPosition();
        // The key order z, x, y is what sorts the objects. Positions must match exactly to count
        // as one cell.
        cells.insert_or_assign({p.z, p.x, p.y}, object);
    }
    objects.clear();
    for (const auto& [cell, object] : cells)
        objects.push_back(object);
    road.SetType(SavedRoadType(objects, levelType, levelNumber));
    road.HasLava = std::any_of(objects.begin(), objects.end(), [](const LevelObjectData& object) {
        return object.Type() == LevelObjectType::Lava;
    });
    road.Objects() = std::move(objects);
}

} // namespace Game::DataTypes
