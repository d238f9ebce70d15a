/*
 * Checks the loaded level database together with the builder's and the hero's settings, and throws
 * at the first value that breaks a limit. The settings go first, because the road checks take the
 * column count from them; then come the profiles, the roads with their objects, the difficulty
 * table and the levels. The data is only read, never repaired.
 */
#include "game/data/level_checks.h"

#include "engine/core/files.h"
#include "engine/storage/resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace Game {

using namespace DataTypes;

namespace {

/// Columns and rows a step: the grid is laid in quarter steps.
constexpr int CellsToStep = 4;

// Never returns, so the code after a failed test can rely on the condition that was tested.
[[noreturn]] void Breach(const std::string& file, const std::string& problem)
{
    throw Engine::FileError(Engine::Resources::FilePath(file), problem);
}

// The finite test is needed because the floor of infinity equals infinity and would pass as whole.
// NaN is refused too; negative whole numbers pass, so callers test the range themselves.
bool IsWhole(float value)
{
    return std::isfinite(value) && std::floor(value) == value;
}

void CheckSettings(const Configs::BuildLevelSettings& s, const Configs::HeroSettings& hero)
{
    const std::string file = "settings/BuildLevelSettings.json";
    if (!IsWhole(s.GridCellsX) || s.GridCellsX < 1)
        Breach(file, fmt::format("GridCellsX: {} is not a whole number of at least 1", s.GridCellsX));
    const std::pair<const char*, float> positive[] = {{"GridSizeX", s.GridSizeX},
                                                      {"GridSizeZ", s.GridSizeZ},
                                                      {"CircleSize", s.CircleSize},
                                                      {"ArenaSize", s.ArenaSize}};
    // Written as a negated comparison so that NaN is refused as well: NaN > 0 is false, whereas a
    // test for value <= 0 would let it through.
    for (const auto& [name, value] : positive)
        if (!(value > 0))
            Breach(file, fmt::format("{}: {} must be above 0", name, value));
    if (s.CircleMobsAmount < 1)
        Breach(file, fmt::format("CircleMobsAmount: {} must be at least 1", s.CircleMobsAmount));
    // A step of exactly 0.3 is refused too, as the gap would take up all of it; a step of 0.5
    // leaves 0.2.
    if (!(s.LavaStepX > 0.3f))
        Breach(file, fmt::format("LavaStepX: {} must be above 0.3, the gap between lava cells", s.LavaStepX));
    const std::pair<const char*, float> lengths[] = {{"GridSizeY", s.GridSizeY},
                                                     {"FirstSegmentScale", s.FirstSegmentScale},
                                                     {"LastSegmentScale", s.LastSegmentScale},
                                                     {"RoadStartSize", s.RoadStartSize},
                                                     {"RoadEndSize", s.RoadEndSize},
                                                     {"GemRushRoadStartSize", s.GemRushRoadStartSize},
                                                     {"GemRushRoadEndSize", s.GemRushRoadEndSize},
                                                     {"KeySegmentSize", s.KeySegmentSize},
                                                     {"BeforeSlideSegmentSize", s.BeforeSlideSegmentSize},
                                                     {"AfterSlideSegmentSize", s.AfterSlideSegmentSize}};
    for (const auto& [name, value] : lengths)
        if (!(value >= 0))
            Breach(file, fmt::format("{}: {} must not be negative", name, value));
    if (!(hero.SpeedScale > 0))
        Breach("settings/HeroSettings.json", fmt::format("SpeedScale: {} must be above 0", hero.SpeedScale));
}

void CheckRoads(const LevelsData& levels, const Configs::BuildLevelSettings& settings)
{
    const std::string file = "levels.json";
    std::set<RoadProfileType> profiles;
    for (size_t i = 0; i < levels._roadProfiles.size(); ++i) {
        const RoadProfileData& profile = levels._roadProfiles[i];
        if (!profile.Mesh() || !profile.ColliderMesh())
            Breach(file,
                   fmt::format("_roadProfiles[{}]: a profile needs both a mesh and a collider mesh", i));
        profiles.insert(profile.Type());
    }
    if (!profiles.contains(RoadProfileType::Flat))
        Breach(file, "_roadProfiles: there is no Flat profile, which every level's run-in and run-out use");

    const float columns = settings.GridCellsX;
    for (size_t i = 0; i < levels._roads.size(); ++i) {
        const RoadData& road = *levels._roads[i];
        const std::string entry = fmt::format("_roads[{}] (road {})", i, road.Id());
        if (!profiles.contains(road.ProfileType()))
            Breach(file, fmt::format("{}._profileType: no profile of this type", entry));
        if (road.Steps < 1)
            Breach(file, fmt::format("{}.Steps: {} must be at least 1", entry, road.Steps));
        // The first and the last step both have a row, with three quarter-step rows between
        // neighbours: 3 steps give 4 * 2 + 1 = 9 rows, z 0 to 8, and 1 step gives a single row.
        // Steps is at least 1 by now, so the count is positive.
        const int rows = CellsToStep * (road.Steps - 1) + 1;
        const auto& objects = road.Objects();
        for (size_t j = 0; j < objects.size(); ++j) {
            const Engine::Vec3 cell = objects[j].GridPosition();
            const std::string where = fmt::format("{}._objects[{}]", entry, j);
            if (objects[j].Type() == LevelObjectType::Unknown)
                Breach(file, fmt::format("{}._type: an object must have a type", where));
            // Whole numbers are demanded first, which also keeps NaN away from the range tests,
            // where every comparison with it would be false. The height y has no upper limit.
            if (!IsWhole(cell.x) || !IsWhole(cell.y) || !IsWhole(cell.z) || cell.x < 0 || cell.x >= columns ||
                cell.y < 0 || cell.z < 0 || cell.z >= static_cast<float>(rows))
                Breach(file,
                       fmt::format("{}._gridPosition: ({}, {}, {}) lies outside the road's {} columns and "
                                   "{} rows",
                                   where, cell.x, cell.y, cell.z, columns, rows));
            // Lava must lie on the lowest row and on whole steps in both directions: with 4 cells
            // to a step, x and z may be 0, 4 or 8 but not 6. The casts drop no fraction, since the
            // test above lets only whole cells through.
            if (objects[j].Type() == LevelObjectType::Lava &&
                (!road.HasLava || cell.y != 0 || static_cast<int>(cell.x) % CellsToStep != 0 ||
                 static_cast<int>(cell.z) % CellsToStep != 0))
                Breach(file, fmt::format("{}: lava at ({}, {}, {}) lies where the road's pit draws none",
                                         where, cell.x, cell.y, cell.z));
        }
    }
}

void CheckLevels(const LevelsData& levels)
{
    const std::string file = "levels.json";
    const auto& table = levels._difficultyData;
    for (size_t i = 0; i < table.size(); ++i) {
        if (!(table[i].HeroSpeed() > 0))
            Breach(file, fmt::format("_difficultyData[{}]._heroSpeed: {} must be above 0", i,
                                     table[i].HeroSpeed()));
        // Strictly rising, so duplicates are refused: minimum levels 1, 5, 5 fail at the third
        // entry.
        if (i > 0 && table[i].MinLevel() <= table[i - 1].MinLevel())
            Breach(file, fmt::format("_difficultyData[{}]._minLevel: {} must be above the entry before", i,
                                     table[i].MinLevel()));
    }
    if (table.empty() || table.front().MinLevel() > 1)
        Breach(file, "_difficultyData: the first entry must apply from level 1");

    const auto regular = std::count_if(levels._levels.begin(), levels._levels.end(), [](const auto& level) {
        return level->Type == Constants::LevelType::Regular;
    });
    if (regular <= LevelsData::RandomizeFromLevel)
        Breach(file, fmt::format("_levels: {} regular levels; past them the game replays from the fourth, so "
                                 "it needs at least {}",
                                 regular, LevelsData::RandomizeFromLevel + 1));

    // The long roads of each type that can stand in for a road in a replay.
    std::map<RoadType, int> standIns;
    std::map<int, RoadType> types;
    for (const auto& road : levels._roads) {
        types[road->Id()] = road->Type();
        // A bonus road with lava is not counted, however long it is. A long road counts for its
        // own type, so it can itself satisfy the check for a level that uses it.
        if (road->Steps >= LevelsData::MinStepsForRandomizer &&
            !(road->Type() == RoadType::Bonus && road->HasLava))
            standIns[road->Type()] += 1;
    }
    int regularIndex = 0;
    for (size_t i = 0; i < levels._levels.size(); ++i) {
        const LevelData& level = *levels._levels[i];
        if (level.Type != Constants::LevelType::Regular)
            continue;
        // Counts regular levels only, so it can lag behind i, which the message reports. The first
        // RandomizeFromLevel of them are skipped; were that 3, indices 0 to 2 would pass unchecked
        // and 3 would be the first examined.
        if (regularIndex++ < LevelsData::RandomizeFromLevel)
            continue;
        for (size_t j = 0; j < level.Segments.size(); ++j) {
            const LevelSegmentData& segment = level.Segments[j];
            // The value is a road id only in a Road segment; another segment's value may match an
            // id by chance, and the type test drops it.
            const auto road = types.find(segment.Value());
            if (segment.Type() != LevelSegmentType::Road || road == types.end())
                continue;
            const RoadType type = road->second;
            // Indexing adds a zero count for a type that has no long road, so a missing type reads
            // as 0. Roads of Unknown type are exempt.
            if (type != RoadType::Unknown && standIns[type] == 0)
                Breach(file,
                       fmt::format("_levels[{}].Segments[{}]: road {} is of a type that has no long road "
                                   "(of {} steps or more{}) to replay it with",
                                   i, j, segment.Value(), LevelsData::MinStepsForRandomizer,
                                   type == RoadType::Bonus ? ", without lava" : ""));
        }
    }
}

} // namespace

void ValidateLevels(const LevelsData& levels, const Configs::BuildLevelSettings& settings,
                    const Configs::HeroSettings& heroSettings)
{
    CheckSettings(settings, heroSettings);
    CheckRoads(levels, settings);
    CheckLevels(levels);
}

} // namespace Game
