// Writes assets/levels.json: every regular, gem-rush and creative level, designed in patterns, their roads
// saved as the level editor saves them, the road profiles and the difficulty table. Run it again after a
// change here; the file it writes is what the game reads, and what the level editor later opens and saves.
//
//     build/release/bin/levels assets/levels.json

#include "engine/core/files.h"
#include "engine/storage/json.h"
#include "game/data/levels_data.h"
#include "game/data/road_saving.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace Game::DataTypes;
using Game::Constants::LevelType;

namespace {

/// Grid columns across the road; whole steps at 0, 4 and 8, four cells to a step along the road.
constexpr int Columns = 9;
constexpr int CellsToStep = 4;
constexpr int RoadSteps = 13;

constexpr LevelObjectType Hero = LevelObjectType::MobA;
constexpr LevelObjectType Red = LevelObjectType::MobB;
constexpr LevelObjectType Yellow = LevelObjectType::MobC;
constexpr LevelObjectType Gem = LevelObjectType::Gem;

/// A road's objects as they are drawn into its grid.
struct Grid {
    std::vector<LevelObjectData> objects;

    void Put(LevelObjectType type, int x, int z)
    {
        if (x >= 0 && x < Columns && z >= 0 && z <= CellsToStep * (RoadSteps - 1))
            objects.emplace_back(type, Engine::Vec3(x, 0, z));
    }

    /// A line along the road in one column, a mob every `every` rows.
    Grid& Line(LevelObjectType type, int x, int from, int to, int every = 4)
    {
        for (int z = from; z <= to; z += every)
            Put(type, x, z);
        return *this;
    }

    /// A line that drifts from one column to another.
    Grid& Diagonal(LevelObjectType type, int fromX, int toX, int from, int to, int every = 4)
    {
        for (int z = from; z <= to; z += every) {
            const float t = to == from ? 0.0f : static_cast<float>(z - from) / static_cast<float>(to - from);
            Put(type, static_cast<int>(std::lround(fromX + (toX - fromX) * t)), z);
        }
        return *this;
    }

    /// A line that swings from side to side over the whole width, `period` rows a swing.
    Grid& Slalom(LevelObjectType type, int from, int to, int period, int every = 2)
    {
        for (int z = from; z <= to; z += every) {
            const double phase = 2 * 3.14159265358979 * (z - from) / period;
            Put(type, static_cast<int>(std::lround(4 + 4 * std::sin(phase))), z);
        }
        return *this;
    }

    /// A lava pit in one of the three lava columns (grid column 0, 4 or 8, each the width of a third of
    /// the road) from row `from` to row `to`, a cell every step.
    Grid& Lava(int x, int from, int to)
    {
        for (int z = from; z <= to; z += CellsToStep)
            Put(LevelObjectType::Lava, x, z);
        return *this;
    }

    /// A row across the road at `z`, a mob every second column, with a gap from `gapFrom` to `gapTo`.
    Grid& Gate(LevelObjectType type, int z, int gapFrom, int gapTo)
    {
        for (int x = 0; x < Columns; x += 2)
            if (x < gapFrom || x > gapTo)
                Put(type, x, z);
        return *this;
    }

    /// The same grid seen from the other side of the road.
    Grid Mirrored() const
    {
        Grid mirrored;
        for (const LevelObjectData& object : objects) {
            const Engine::Vec3 p = object.GridPosition();
            mirrored.objects.emplace_back(object.Type(), Engine::Vec3(Columns - 1 - p.x, p.y, p.z));
        }
        return mirrored;
    }

    /// Adds the other grid's objects.
    Grid& Merge(const Grid& other)
    {
        objects.insert(objects.end(), other.objects.begin(), other.objects.end());
        return *this;
    }

    /// A block of mobs over columns and rows, every second cell.
    Grid& Block(LevelObjectType type, int fromX, int toX, int from, int to)
    {
        for (int z = from; z <= to; z += 2)
            for (int x = fromX; x <= toX; x += 2)
                Put(type, x, z);
        return *this;
    }
};

/// One piece of a level as the level editor lays it out: a road with its grid and profile, or a
/// segment that the game builds by itself (a wall, an obstacle of a kind, a painter ...).
struct Piece {
    Piece(Grid roadGrid, RoadProfileType roadProfile = RoadProfileType::Flat)
        : grid(std::move(roadGrid)), profile(roadProfile)
    {}
    Piece(LevelSegmentType segmentType, int segmentValue = 0) : type(segmentType), value(segmentValue) {}

    LevelSegmentType type = LevelSegmentType::Road;
    /// The obstacle's kind; nothing for the others.
    int value = 0;
    Grid grid;
    RoadProfileType profile = RoadProfileType::Flat;
};

const Piece Wall{LevelSegmentType::Wall};
/// A gate between two roads that paints the hero in the level's next colour.
const Piece Painter{LevelSegmentType::Painter};
const Piece RotatingCircle{LevelSegmentType::RotatingCircle};
/// A ring of gems on a circle between roads; the game's patterns decide its rings.
const Piece GemsCircle{LevelSegmentType::GemsCircle};

Piece Obstacle(int kind)
{
    return {LevelSegmentType::Obstacle, kind};
}

class Database {
public:
    Database()
    {
        // The profiles' meshes are made by the game scene, named after the profile.
        for (int i = 0; i <= static_cast<int>(RoadProfileType::RightThird); ++i) {
            const auto profile = static_cast<RoadProfileType>(i);
            const std::string name = ProfileMeshName(profile);
            levels._roadProfiles.push_back(Engine::Json::Read<RoadProfileData>(fmt::format(
                R"({{"_type": {}, "_mesh": "{}", "_colliderMesh": "{}_collider"}})", i, name, name)));
        }
        levels._difficultyData = {Difficulty(1, 20, 9),     Difficulty(3, 20, 9.5f), Difficulty(4, 25, 9.5f),
                                  Difficulty(8, 16, 10),    Difficulty(12, 12, 10),  Difficulty(15, 9, 10.5f),
                                  Difficulty(25, 8, 10.5f), Difficulty(35, 8, 11),   Difficulty(45, 7, 11)};
    }

    /// A new regular level of these pieces.
    void AddLevel(const std::vector<Piece>& pieces) { AddLevel(LevelType::Regular, pieces); }

    /// A new level of the type, its roads each saved as the editor would save them in that level.
    void AddLevel(LevelType type, const std::vector<Piece>& pieces)
    {
        auto level = std::make_shared<LevelData>();
        level->Type = type;
        const int number = _counts[type]++;
        for (const Piece& piece : pieces) {
            if (piece.type != LevelSegmentType::Road) {
                level->Segments.emplace_back(piece.type, piece.value);
                continue;
            }
            auto road = std::make_shared<RoadData>(_nextRoadId++);
            // As long as its grid needs, and long enough to stand in for another road in replays.
            int lastRow = 0;
            for (const LevelObjectData& object : piece.grid.objects)
                lastRow = std::max(lastRow, static_cast<int>(object.GridPosition().z));
            road->Steps =
                std::max(LevelsData::MinStepsForRandomizer, (lastRow + CellsToStep - 1) / CellsToStep + 1);
            road->SetProfileType(piece.profile);
            SaveRoad(*road, piece.grid.objects, type, number);
            levels._roads.push_back(road);
            level->Segments.emplace_back(LevelSegmentType::Road, road->Id());
        }
        level->Id = static_cast<int>(levels._levels.size());
        levels._levels.push_back(level);
    }

    LevelsData levels;

private:
    static DifficultyData Difficulty(int minLevel, int bossLevelDelta, float heroSpeed)
    {
        return Engine::Json::Read<DifficultyData>(
            fmt::format(R"({{"_minLevel": {}, "_bossLevelDelta": {}, "_heroSpeed": {}}})", minLevel,
                        bossLevelDelta, heroSpeed));
    }

    int _nextRoadId = 0;
    std::map<LevelType, int> _counts;
};

// Patterns of roads. Each fills a road of 13 steps; a level strings a few of them together with the
// segments between, each time with its own lanes, colours and sides.

/// The green line swings from side to side; where it reaches a side, a crowd of `trap` waits on the other.
Grid Weave(int period, LevelObjectType trap = Red, int from = 0)
{
    Grid grid = Grid().Slalom(Hero, from, CellsToStep * (RoadSteps - 1), period, 4);
    for (int z = from + period / 4, k = 0; z <= CellsToStep * (RoadSteps - 1); z += period / 2, ++k) {
        const int side = k % 2 == 0 ? 0 : 6;
        grid.Block(trap, side, side + 2, z - 2, z + 2);
    }
    return grid;
}

/// A dense green line that drifts across the road with nothing in its way: what a wall after it needs.
Grid Runway(int fromX, int toX)
{
    return Grid().Diagonal(Hero, fromX, toX, 0, 24, 2).Diagonal(Hero, toX, fromX, 26, 48, 2);
}

/// A spine of red splits the road from row `from` on: green on the left of it, yellow on the right.
Grid Fork(int from, int every = 4)
{
    return Grid()
        .Line(Hero, 4, 0, from - 4)
        .Line(Red, 4, from, 48, 4)
        .Line(Hero, 1, from, 48, every)
        .Line(Yellow, 7, from, 48);
}

/// A gate of `trap` every 12 rows, each open where the green line passes; the line drifts from gap to gap.
Grid Gates(const std::vector<int>& gaps, LevelObjectType trap = Red, LevelObjectType other = Yellow)
{
    Grid grid;
    int previous = 4;
    for (size_t i = 0; i < gaps.size(); ++i) {
        const int z = 8 + 12 * static_cast<int>(i);
        grid.Diagonal(Hero, previous, gaps[i], z - 8, z - 2, 2).Put(Hero, gaps[i], z);
        grid.Gate(i % 2 == 0 ? trap : other, z, gaps[i] - 2, gaps[i] + 2);
        previous = gaps[i];
    }
    return grid.Line(Hero, previous, 8 + 12 * static_cast<int>(gaps.size()) - 6, 48);
}

/// A lure beside a trap: a thick green crowd at column `x` walled in by red, rows `z` to `z` + 6, and a
/// lean green line along the side `lineX` that is safe all the way.
Grid Lure(int x, int z, int lineX)
{
    return Grid()
        .Line(Hero, lineX, 0, 48)
        .Block(Hero, x, x + 1, z, z + 6)
        .Block(Red, x - 2, x - 2, z - 2, z + 8)
        .Block(Red, x + 3, x + 3, z - 2, z + 8);
}

/// Lava across two of the three lanes at a time, 12 rows long; the green line keeps to the free lane,
/// `lanes` (0, 4 or 8) from pit to pit.
Grid LavaSwitch(const std::vector<int>& lanes)
{
    Grid grid;
    int previous = lanes.front();
    for (size_t i = 0; i < lanes.size(); ++i) {
        const int z = 4 + 16 * static_cast<int>(i);
        if (i > 0)
            grid.Diagonal(Hero, previous, lanes[i], z - 6, z - 2, 2);
        for (const int lane : {0, 4, 8})
            if (lane != lanes[i])
                grid.Lava(lane, z, z + 8);
        grid.Line(Hero, lanes[i], z, z + 8, 2);
        previous = lanes[i];
    }
    return grid;
}

/// Red closes in from both sides in three rows to a gap at column `x`, twice; green runs through the gaps.
Grid Funnels(int x, int secondX, LevelObjectType trap = Red)
{
    Grid grid;
    grid.Line(Hero, x, 0, 22, 2).Diagonal(Hero, x, secondX, 24, 30, 2).Line(Hero, secondX, 32, 48, 2);
    for (const auto& [gap, z] : {std::pair{x, 8}, std::pair{secondX, 34}})
        grid.Gate(trap, z, gap - 4, gap + 4)
            .Gate(trap, z + 4, gap - 3, gap + 3)
            .Gate(trap, z + 8, gap - 2, gap + 2);
    return grid;
}

/// The green line runs straight down the lane `x` while crowds of both other colours crowd the lanes beside.
Grid Gauntlet(int x, int every)
{
    Grid grid;
    grid.Line(Hero, x, 0, 48, every);
    for (int z = 4, k = 0; z <= 44; z += 10, ++k) {
        const LevelObjectType trap = k % 2 == 0 ? Red : Yellow;
        if (x >= 3)
            grid.Block(trap, 0, x - 3, z, z + 4);
        if (x <= 5)
            grid.Block(trap, x + 3, 8, z + 5, z + 8);
    }
    return grid;
}

/// Gems only: a bonus road.
Grid GemLanes(int first, int second)
{
    return Grid().Line(Gem, first, 0, 48, 2).Line(Gem, second, 0, 48, 2);
}

Grid GemDiamond(int centreZ, int centreX = 4)
{
    Grid grid;
    for (int dz = -8; dz <= 8; dz += 2)
        for (int x = centreX - (8 - std::abs(dz)) / 2; x <= centreX + (8 - std::abs(dz)) / 2; x += 1)
            grid.Put(Gem, x, centreZ + dz);
    return grid;
}

/// A bonus road with lava: gems in the lane between two pits, more in a pit's reach.
Grid GemsBetweenPits(int lane, int to = 40)
{
    Grid grid;
    for (const int other : {0, 4, 8})
        if (other != lane)
            grid.Lava(other, 8, to);
    return grid.Line(Gem, lane, 0, 48, 2).Block(Gem, 2, 6, 44, 48);
}

/// Follow the line as it moves across the road.
void FollowTheLine(Database& db)
{
    db.AddLevel({Grid().Line(Hero, 4, 4, 28).Diagonal(Hero, 4, 0, 32, 48),
                 Grid().Line(Hero, 0, 0, 16).Diagonal(Hero, 0, 8, 20, 40).Line(Hero, 8, 44, 48),
                 Grid().Diagonal(Hero, 8, 4, 0, 20).Line(Hero, 4, 24, 48)});
}

/// Red crowds stand on the line; steer around them onto the green.
void AvoidTheOtherColour(Database& db)
{
    db.AddLevel(
        {Grid().Line(Hero, 4, 4, 20).Block(Red, 2, 6, 24, 28).Line(Hero, 0, 24, 36).Line(Hero, 8, 40, 48),
         Grid()
             .Line(Hero, 8, 0, 12)
             .Block(Red, 6, 8, 16, 20)
             .Diagonal(Hero, 8, 2, 16, 36)
             .Block(Red, 0, 4, 40, 44)
             .Line(Hero, 6, 40, 48),
         Grid()
             .Line(Hero, 4, 0, 12)
             .Line(Red, 0, 0, 48, 8)
             .Line(Red, 8, 0, 48, 8)
             .Slalom(Hero, 16, 48, 32, 4)});
}

/// The third colour, and forks: a red spine splits the road, green on one side, yellow on the other.
void ThirdColourAndForks(Database& db)
{
    db.AddLevel(
        {Grid().Line(Hero, 4, 0, 12).Line(Red, 4, 16, 48, 4).Line(Hero, 1, 16, 48).Line(Yellow, 7, 16, 48),
         Grid()
             .Line(Yellow, 4, 0, 8)
             .Line(Hero, 8, 0, 12)
             .Line(Red, 4, 12, 40, 4)
             .Line(Yellow, 1, 16, 40)
             .Line(Hero, 7, 16, 40)
             .Line(Hero, 4, 44, 48),
         Grid()
             .Block(Yellow, 0, 2, 0, 6)
             .Block(Red, 6, 8, 0, 6)
             .Line(Hero, 4, 0, 24)
             .Line(Red, 4, 28, 48, 4)
             .Line(Hero, 0, 28, 48)
             .Line(Yellow, 8, 28, 48)});
}

/// Slaloms through gates: each gate has one green gap between red and yellow.
void SlalomGates(Database& db)
{
    db.AddLevel({Grid()
                     .Slalom(Hero, 0, 48, 24, 4)
                     .Block(Red, 0, 0, 10, 14)
                     .Block(Red, 8, 8, 22, 26)
                     .Block(Yellow, 0, 0, 34, 38)
                     .Block(Yellow, 8, 8, 46, 48),
                 Grid()
                     .Line(Hero, 0, 0, 8)
                     .Block(Red, 4, 8, 4, 6)
                     .Line(Hero, 4, 16, 24)
                     .Block(Yellow, 0, 0, 18, 22)
                     .Block(Red, 8, 8, 18, 22)
                     .Line(Hero, 8, 32, 40)
                     .Block(Yellow, 0, 4, 34, 36)
                     .Line(Hero, 4, 44, 48),
                 Grid()
                     .Line(Hero, 6, 0, 12)
                     .Block(Red, 0, 2, 0, 12)
                     .Diagonal(Hero, 6, 2, 16, 32)
                     .Block(Yellow, 8, 8, 20, 32)
                     .Line(Hero, 2, 36, 48)
                     .Block(Red, 6, 8, 40, 46)
                     .Mirrored(),
                 // A fork whose sides swap halfway: green left, then green right.
                 Grid()
                     .Line(Red, 4, 0, 48, 4)
                     .Line(Hero, 1, 0, 20, 8)
                     .Line(Yellow, 7, 0, 20)
                     .Line(Yellow, 1, 28, 48)
                     .Line(Hero, 7, 28, 48, 8)});
}

/// A lure beside a trap: a thick green crowd right next to red, and a lean line of green far from both; then
/// everything together.
void LureBesideTrap(Database& db)
{
    db.AddLevel({Grid()
                     .Line(Hero, 0, 0, 48)
                     .Block(Hero, 4, 6, 12, 18)
                     .Block(Red, 8, 8, 10, 20)
                     .Block(Red, 2, 2, 10, 20)
                     .Block(Yellow, 4, 6, 32, 40),
                 Grid()
                     .Line(Hero, 8, 0, 20)
                     .Block(Yellow, 4, 6, 4, 16)
                     .Slalom(Hero, 24, 48, 24, 4)
                     .Line(Red, 4, 28, 44, 8)
                     .Mirrored(),
                 Grid()
                     .Block(Hero, 2, 4, 0, 6)
                     .Block(Red, 0, 0, 0, 6)
                     .Block(Red, 6, 6, 0, 6)
                     .Line(Hero, 8, 12, 48)
                     .Block(Yellow, 4, 6, 20, 26)
                     .Line(Hero, 0, 32, 48)
                     .Block(Red, 4, 6, 42, 48),
                 Grid()
                     .Slalom(Hero, 0, 48, 32, 4)
                     .Block(Yellow, 0, 2, 8, 12)
                     .Block(Red, 6, 8, 24, 28)
                     .Block(Yellow, 0, 2, 40, 44),
                 Grid().Line(Hero, 4, 0, 48).Block(Red, 0, 2, 16, 24).Block(Yellow, 6, 8, 30, 38)});
}

/// The road's own shape: troughs to ride up the sides of.
void Troughs(Database& db)
{
    db.AddLevel({Piece(Grid().Slalom(Hero, 0, 48, 24, 4).Line(Red, 4, 8, 40, 16), RoadProfileType::Slide),
                 Grid()
                     .Line(Hero, 4, 0, 16)
                     .Diagonal(Hero, 4, 7, 20, 32)
                     .Line(Hero, 7, 36, 48)
                     .Block(Red, 2, 4, 36, 44),
                 Piece(Grid().Line(Hero, 1, 0, 48).Line(Yellow, 7, 0, 48, 8), RoadProfileType::DoubleSlide),
                 Piece(Grid()
                           .Diagonal(Hero, 2, 6, 0, 24)
                           .Diagonal(Hero, 6, 2, 28, 48)
                           .Block(Red, 0, 0, 12, 16)
                           .Block(Red, 8, 8, 36, 40),
                       RoadProfileType::Slide)});
}

/// Split roads whose raised part carries the green line, and the lower part the other colours.
void SplitRoads(Database& db)
{
    db.AddLevel(
        {Piece(Grid().Line(Hero, 2, 8, 48).Line(Red, 6, 8, 48, 8), RoadProfileType::LeftHalf),
         Piece(Grid().Line(Hero, 7, 8, 48, 2).Line(Red, 3, 8, 48, 8).Mirrored(), RoadProfileType::RightThird),
         Piece(Grid().Line(Hero, 1, 8, 48).Line(Yellow, 5, 8, 48, 8), RoadProfileType::LeftThird),
         Piece(Grid().Line(Hero, 6, 8, 48, 2).Line(Red, 2, 8, 48, 8).Mirrored(),
               RoadProfileType::RightHalf)});
}

/// Turntables: a ring of mobs turns on each, the green ones worth grabbing as they come round.
void Turntables(Database& db)
{
    db.AddLevel(
        {Grid().Line(Hero, 4, 0, 24).Diagonal(Hero, 4, 0, 28, 48).Block(Red, 6, 8, 12, 20), RotatingCircle,
         Grid().Line(Hero, 0, 0, 12).Diagonal(Hero, 0, 8, 16, 40).Block(Yellow, 0, 2, 28, 36), RotatingCircle,
         Grid()
             .Line(Hero, 8, 0, 16, 2)
             .Block(Red, 2, 4, 4, 12)
             .Diagonal(Hero, 8, 3, 20, 40, 2)
             .Line(Hero, 3, 44, 48, 2)});
}

/// A brick wall after a long green line down the middle that any steady run fills, so the hero bursts
/// through.
void FirstWall(Database& db)
{
    db.AddLevel({Grid().Diagonal(Hero, 7, 4, 0, 12, 2).Line(Hero, 4, 14, 48, 2), Wall,
                 Grid().Line(Hero, 4, 0, 20, 2).Diagonal(Hero, 4, 1, 22, 48, 2),
                 Grid().Line(Hero, 1, 0, 16, 2).Diagonal(Hero, 1, 5, 18, 34, 2).Line(Hero, 5, 36, 48, 2),
                 Grid().Slalom(Hero, 0, 48, 32, 4).Block(Red, 0, 0, 20, 24).Block(Red, 8, 8, 36, 40),
                 Grid().Diagonal(Hero, 1, 6, 0, 24, 4).Line(Hero, 6, 28, 48, 4).Block(Yellow, 2, 2, 30, 40)});
}

/// A wall behind a road whose middle is red all along, which only a run that keeps to the green line at the
/// side grows big enough to break; more of the same after it.
void StrongWall(Database& db)
{
    db.AddLevel({Grid().Line(Hero, 7, 0, 48, 2).Block(Red, 4, 4, 0, 48).Block(Yellow, 0, 0, 10, 38), Wall,
                 Grid().Line(Hero, 1, 0, 48, 2).Block(Red, 4, 4, 0, 48).Block(Yellow, 8, 8, 10, 38),
                 Grid()
                     .Line(Hero, 7, 0, 20, 2)
                     .Block(Red, 4, 4, 0, 20)
                     .Diagonal(Hero, 7, 1, 24, 48, 2)
                     .Block(Red, 0, 2, 28, 34)
                     .Block(Yellow, 6, 8, 40, 46)
                     .Mirrored(),
                 Grid().Line(Hero, 4, 0, 48, 4).Block(Red, 0, 2, 12, 20).Block(Yellow, 6, 8, 28, 36),
                 Grid().Slalom(Hero, 0, 48, 32, 4).Block(Red, 4, 4, 24, 28)});
}

/// Lava, one pit at a time, always with a way round it along the hero's colour.
void LavaPits(Database& db)
{
    db.AddLevel(
        {Grid()
             .Line(Hero, 4, 0, 8)
             .Lava(4, 16, 28)
             .Diagonal(Hero, 4, 0, 10, 16)
             .Line(Hero, 0, 18, 28)
             .Diagonal(Hero, 0, 4, 30, 36)
             .Line(Hero, 4, 38, 48),
         Grid().Line(Hero, 4, 0, 48).Lava(0, 8, 24).Lava(8, 8, 24).Block(Red, 0, 2, 32, 36).Lava(8, 36, 44),
         Grid()
             .Line(Hero, 8, 0, 12)
             .Lava(0, 4, 16)
             .Lava(4, 4, 16)
             .Diagonal(Hero, 8, 0, 20, 32)
             .Lava(8, 28, 44)
             .Lava(4, 36, 44)
             .Line(Hero, 0, 34, 48)
             .Mirrored(),
         Grid()
             .Diagonal(Hero, 0, 4, 0, 16)
             .Line(Hero, 4, 20, 48)
             .Lava(0, 24, 40)
             .Lava(8, 24, 40)
             .Block(Yellow, 0, 2, 8, 12)});
}

/// Painters between roads: a lure of the old colour after each gate, and lava to steer around.
void Painters(Database& db)
{
    db.AddLevel({Grid().Line(Hero, 4, 0, 20).Block(Red, 6, 8, 28, 36).Line(Hero, 2, 24, 48), Painter,
                 Grid()
                     .Line(Yellow, 4, 0, 12)
                     .Line(Hero, 0, 0, 16)
                     .Diagonal(Hero, 0, 8, 18, 26)
                     .Line(Hero, 8, 28, 48)
                     .Lava(4, 32, 44)
                     .Lava(0, 36, 48),
                 Painter, Grid().Slalom(Hero, 0, 48, 32, 4).Lava(0, 4, 12).Line(Red, 8, 20, 28), Painter,
                 Grid().Line(Hero, 4, 0, 48).Lava(0, 12, 40).Lava(8, 12, 40)});
}

/// Spinning blades just after the guide that warns of them, a rolling spiked ball, a hammer, twin spinners.
void FirstObstacles(Database& db)
{
    db.AddLevel({Grid().Line(Hero, 4, 0, 12).Diagonal(Hero, 4, 1, 16, 26), Obstacle(0),
                 Grid().Line(Hero, 7, 0, 20).Block(Red, 2, 4, 8, 14).Diagonal(Hero, 7, 4, 24, 40).Mirrored(),
                 Obstacle(1),
                 Grid().Line(Hero, 4, 0, 12).Diagonal(Hero, 4, 8, 16, 32).Block(Yellow, 0, 2, 16, 24),
                 Obstacle(2), Grid().Slalom(Hero, 0, 28, 28, 4).Block(Yellow, 6, 8, 20, 24), Obstacle(3),
                 Grid().Line(Hero, 4, 0, 16).Line(Red, 0, 4, 16, 4).Line(Red, 8, 4, 16, 4)});
}

/// A gate with its button, swinging axes, a sweeper and closing saws, and two turntables between.
void MoreObstacles(Database& db)
{
    db.AddLevel(
        {Grid().Line(Hero, 2, 0, 20).Line(Yellow, 6, 4, 20, 8), Obstacle(4), RotatingCircle, Obstacle(5),
         Grid().Diagonal(Hero, 8, 4, 0, 24, 2).Line(Hero, 4, 26, 38, 2).Block(Red, 0, 1, 12, 18), Obstacle(6),
         RotatingCircle, Obstacle(7), Grid().Line(Hero, 4, 0, 20).Block(Yellow, 0, 2, 4, 10)});
}

/// Gems: a trail of gems leads along the green line, a gem circle rewards a clean run, and a lure of gems
/// sits beside a red crowd.
void GemTrails(Database& db)
{
    db.AddLevel({Grid()
                     .Line(Hero, 4, 0, 20)
                     .Diagonal(Hero, 4, 1, 24, 32)
                     .Line(Hero, 1, 36, 48)
                     .Line(Gem, 2, 34, 48, 2)
                     .Block(Red, 6, 8, 28, 36),
                 GemsCircle,
                 Grid()
                     .Slalom(Hero, 0, 32, 32, 4)
                     .Slalom(Gem, 2, 30, 32, 4)
                     .Block(Yellow, 0, 2, 36, 40)
                     .Line(Hero, 8, 36, 48)
                     .Block(Gem, 4, 6, 44, 48),
                 Grid()
                     .Line(Hero, 0, 0, 48)
                     .Block(Gem, 4, 6, 8, 14)
                     .Block(Red, 4, 8, 16, 20)
                     .Line(Gem, 8, 24, 48, 2)
                     .Line(Yellow, 4, 28, 44, 8),
                 GemsCircle,
                 Grid()
                     .Diagonal(Hero, 8, 2, 0, 24)
                     .Diagonal(Gem, 8, 2, 2, 26)
                     .Line(Hero, 2, 28, 48)
                     .Block(Red, 6, 8, 32, 40)
                     .Mirrored()});
}

/// Gem rushes: roads full of gem patterns at a higher speed, a chest at the end. Each is a little
/// harder to sweep clean than the last: wide blocks first, then slaloms, then lines that cross.
void GemRushes(Database& db)
{
    // Gem rush 0: broad blocks and straight lanes, easy to sweep.
    db.AddLevel(LevelType::GemRush, {Grid().Block(Gem, 2, 6, 0, 16).Line(Gem, 4, 20, 48, 2),
                                     GemLanes(0, 8).Line(Gem, 4, 0, 48, 2), GemsCircle,
                                     GemDiamond(12).Line(Gem, 0, 28, 48, 2).Line(Gem, 8, 28, 48, 2),
                                     Grid().Slalom(Gem, 0, 48, 24, 2), GemsCircle});
    // Gem rush 1: slaloms and crossing diagonals.
    db.AddLevel(LevelType::GemRush,
                {Grid().Slalom(Gem, 0, 48, 32, 2),
                 Grid().Diagonal(Gem, 0, 8, 0, 24, 2).Diagonal(Gem, 8, 0, 0, 24, 2).Block(Gem, 2, 6, 32, 44),
                 GemsCircle, Grid().Slalom(Gem, 0, 48, 16, 2).Line(Gem, 4, 0, 48, 4),
                 GemDiamond(10).Merge(GemDiamond(36)), GemsCircle});
    // Gem rush 2: side lanes that switch, and a zigzag to finish.
    db.AddLevel(
        LevelType::GemRush,
        {Grid().Line(Gem, 0, 0, 20, 2).Line(Gem, 8, 24, 44, 2).Block(Gem, 2, 6, 44, 48),
         Grid().Diagonal(Gem, 0, 8, 0, 16, 2).Diagonal(Gem, 8, 0, 16, 32, 2).Diagonal(Gem, 0, 8, 32, 48, 2),
         GemsCircle, Grid().Line(Gem, 1, 0, 48, 2).Line(Gem, 4, 0, 48, 2).Line(Gem, 7, 0, 48, 2),
         Grid().Slalom(Gem, 0, 48, 24, 2).Block(Gem, 3, 5, 20, 28), GemDiamond(24), GemsCircle});
}

/// Roads, walls and circles together, each level a step harder than the one before: traps closer to the
/// green, lines leaner, walls that need every green mob, obstacles in pairs.
void LaterLevels(Database& db)
{
    // 15: a weave, a fork and a wall after them.
    db.AddLevel({Runway(6, 2), Wall, Weave(24), Fork(20), Gates({1, 7, 4}, Yellow, Red)});
    // 16: lava lanes, a hammer, and a lure.
    db.AddLevel({LavaSwitch({4, 0, 8}), Obstacle(2), Lure(3, 14, 8).Mirrored(), Painter,
                 Weave(32, Yellow).Mirrored()});
    // 17: gates, a gem circle, a bonus road of gems, swinging axes.
    db.AddLevel({Gates({7, 1, 7}), GemsCircle, GemDiamond(12).Merge(GemDiamond(36)), Obstacle(5),
                 Fork(20).Mirrored()});
    // 18: troughs with a weave and a fork, a turntable, a rolling ball.
    db.AddLevel({Piece(Weave(16), RoadProfileType::Slide), Piece(Fork(12, 2), RoadProfileType::DoubleSlide),
                 RotatingCircle, Lure(5, 20, 0), Obstacle(1), Gauntlet(4, 4)});
    // 19: funnels before the big boss, and a wall between them.
    db.AddLevel({Runway(8, 3), Wall, Funnels(4, 1), Funnels(7, 4, Yellow), Gates({4, 1, 4})});
    // 20: split roads with lava between, twin spinners.
    db.AddLevel(
        {Piece(Grid().Line(Hero, 2, 4, 48, 2).Line(Red, 6, 8, 48, 8).Line(Yellow, 7, 4, 44, 8),
               RoadProfileType::LeftHalf),
         LavaSwitch({4, 0, 0}), Obstacle(3), Painter,
         Piece(Grid().Line(Hero, 7, 4, 48, 2).Line(Red, 3, 4, 48, 8).Block(Yellow, 0, 1, 20, 28).Mirrored(),
               RoadProfileType::RightThird)});
    // 21: a gauntlet, the gate and its button, a bonus lane.
    db.AddLevel(
        {Runway(7, 2), Wall, Gauntlet(1, 2), Obstacle(4), GemLanes(2, 6), Weave(24, Yellow, 4), Fork(24)});
    // 22: two turntables and the sweeper between.
    db.AddLevel({Gates({1, 4, 7}), RotatingCircle, Obstacle(6), RotatingCircle, Lure(4, 20, 8).Mirrored(),
                 GemsCircle, Weave(24, Red, 8)});
    // 23: painters switch the colour twice, lava after each.
    db.AddLevel({Fork(8).Mirrored(), Painter, LavaSwitch({0, 4, 0}), Painter, Gauntlet(7, 2), Obstacle(7)});
    // 24: big boss; funnels and a weave on troughs.
    db.AddLevel({Runway(6, 0), Wall, Funnels(1, 7), Piece(Weave(24, Yellow), RoadProfileType::DoubleSlide),
                 Obstacle(0), Gates({7, 4, 1}, Yellow)});
    // 25: split roads both ways, a hammer and an axe.
    db.AddLevel(
        {Runway(8, 1), Wall,
         Piece(Grid().Line(Hero, 1, 4, 48, 2).Line(Yellow, 5, 4, 48, 4).Block(Red, 7, 8, 16, 24),
               RoadProfileType::LeftThird),
         Obstacle(2), Gauntlet(4, 2), Obstacle(5),
         Piece(Grid().Line(Hero, 6, 4, 48, 2).Line(Red, 2, 4, 48, 4).Block(Yellow, 0, 0, 28, 36).Mirrored(),
               RoadProfileType::RightHalf)});
    // 26: gems beside lava, a gem circle, and a strong wall to finish.
    db.AddLevel({Runway(7, 4), Wall, Lure(3, 24, 0), GemsBetweenPits(4), GemsCircle, Weave(32, Red, 2),
                 Fork(16, 2), Grid().Slalom(Hero, 0, 48, 16, 4).Block(Red, 4, 4, 20, 28)});
    // 27: obstacles in pairs: twin spinners and closing saws.
    db.AddLevel(
        {Gates({4, 7, 1}), Obstacle(3), Obstacle(7), LavaSwitch({0, 0, 8}), RotatingCircle, Gauntlet(2, 2)});
    // 28: troughs, a lure and a gate with its button.
    db.AddLevel({Runway(6, 1), Wall, Piece(Lure(4, 16, 1), RoadProfileType::Slide), Obstacle(4), Painter,
                 Piece(Gates({1, 7, 1}, Yellow), RoadProfileType::Slide), Funnels(4, 7)});
    // 29: big boss; every kind of green line in turn.
    db.AddLevel(
        {Weave(24, Yellow, 2), Fork(28), RotatingCircle, Gauntlet(6, 2), Obstacle(6), Gates({1, 4, 1})});
    // 30: lava and painters, three colours in turn.
    db.AddLevel({LavaSwitch({0, 8, 0}), Painter, Gates({4, 1, 7}, Yellow, Red), Painter,
                 LavaSwitch({4, 8, 4}), Obstacle(1), Fork(12)});
    // 31: a wall, then split roads one after the other.
    db.AddLevel(
        {Runway(6, 3), Wall,
         Piece(Grid().Line(Hero, 3, 4, 48, 2).Line(Red, 6, 4, 48, 4), RoadProfileType::LeftHalf),
         Piece(Grid().Line(Hero, 8, 4, 48, 2).Line(Yellow, 3, 4, 48, 4).Line(Red, 5, 6, 46, 8).Mirrored(),
               RoadProfileType::RightThird),
         Obstacle(0), Weave(16, Yellow, 6)});
    // 32: gauntlets on both sides, a gem bonus between.
    db.AddLevel({Gauntlet(0, 2), GemsCircle, GemLanes(0, 8), Obstacle(5), Gauntlet(8, 2), Obstacle(3),
                 Lure(5, 28, 0)});
    // 33: turntables, funnels and the sweeper.
    db.AddLevel({Runway(7, 3), Wall, Funnels(7, 1, Yellow), RotatingCircle, Obstacle(6), RotatingCircle,
                 Funnels(4, 4), Weave(32, Yellow, 6)});
    // 34: big boss; lava lanes and forks.
    db.AddLevel({LavaSwitch({4, 8, 0}), Fork(12, 2).Mirrored(), Obstacle(2), Gates({7, 7, 1}, Red, Red)});
    // 35: the troughs again, narrower lines.
    db.AddLevel({Runway(8, 0), Wall, Piece(Gauntlet(4, 2), RoadProfileType::DoubleSlide), Obstacle(7),
                 Piece(Weave(16, Red, 4), RoadProfileType::Slide), Painter, Lure(3, 32, 8).Mirrored(),
                 Fork(36)});
    // 36: gems between pits and a ball to dodge.
    db.AddLevel({GemsBetweenPits(0), Obstacle(1), Gates({1, 1, 7}, Yellow, Yellow), GemsCircle,
                 GemsBetweenPits(8), Gauntlet(3, 2), Obstacle(4)});
    // 37: split roads with lures on their raised part.
    db.AddLevel(
        {Runway(6, 4), Wall,
         Piece(Grid().Line(Hero, 2, 4, 48, 2).Block(Hero, 0, 1, 20, 26).Line(Red, 6, 4, 48, 4),
               RoadProfileType::LeftHalf),
         Obstacle(0), Weave(24, Red, 6),
         Piece(Grid().Line(Hero, 6, 4, 48, 2).Block(Hero, 7, 8, 20, 26).Line(Yellow, 2, 4, 48, 4).Mirrored(),
               RoadProfileType::RightHalf),
         Obstacle(5)});
    // 38: painters and turntables.
    db.AddLevel({Fork(20, 2), RotatingCircle, Painter, Funnels(1, 4, Yellow), RotatingCircle, Painter,
                 Gauntlet(5, 2), Obstacle(3)});
    // 39: big boss; a wall, gates and lava.
    db.AddLevel({Runway(7, 0), Wall, Gates({4, 7, 4}, Yellow), LavaSwitch({0, 4, 8}), Weave(16, Yellow, 2),
                 Lure(4, 8, 8).Mirrored()});
    // 40: every obstacle that swings.
    db.AddLevel({Weave(24, Red, 4), Obstacle(2), Obstacle(5), Gauntlet(0, 4), Obstacle(1), Obstacle(7),
                 Gates({1, 4, 7}, Red, Red)});
    // 41: troughs and split roads mixed.
    db.AddLevel({Piece(Runway(6, 5), RoadProfileType::DoubleSlide), Wall,
                 Piece(Fork(8, 2), RoadProfileType::Slide), Obstacle(6),
                 Piece(Grid().Line(Hero, 1, 4, 48, 2).Line(Red, 5, 4, 48, 4).Block(Yellow, 7, 8, 12, 20),
                       RoadProfileType::LeftThird),
                 Painter, Piece(Lure(4, 24, 8).Mirrored(), RoadProfileType::DoubleSlide), Funnels(7, 7)});
    // 42: lava all along.
    db.AddLevel({Runway(7, 5), Wall, LavaSwitch({0, 0, 4}), Obstacle(4), LavaSwitch({0, 8, 4}), GemsCircle,
                 GemsBetweenPits(4, 32), Gates({4, 1, 4}, Yellow, Yellow)});
    // 43: the last gauntlets: both colours, lean lines.
    db.AddLevel({Gauntlet(6, 4).Mirrored(), Obstacle(3), Gauntlet(2, 4), RotatingCircle, Weave(32, Red, 4),
                 Obstacle(0), Fork(32, 2)});
    // 44: big boss; funnels, gates and a wall.
    db.AddLevel({Runway(7, 1), Wall, Funnels(4, 7, Yellow), Obstacle(6), Gates({7, 4, 7}), Lure(3, 36, 0)});
    // 45: painters three times.
    db.AddLevel({Weave(16, Yellow, 8), Painter, Gates({7, 1, 4}, Red, Red), Painter, LavaSwitch({4, 0, 4}),
                 Painter, Gauntlet(3, 4), Obstacle(7)});
    // 46: a wall, then split roads both ways.
    db.AddLevel(
        {Runway(8, 2), Wall,
         Piece(Grid().Line(Hero, 7, 4, 48, 2).Block(Red, 4, 4, 12, 36).Line(Yellow, 3, 4, 48, 8).Mirrored(),
               RoadProfileType::RightThird),
         Obstacle(1),
         Piece(Grid().Line(Hero, 1, 4, 48, 2).Block(Red, 4, 4, 12, 36).Line(Yellow, 5, 4, 48, 8),
               RoadProfileType::LeftThird),
         Weave(24, Yellow, 8), Obstacle(2)});
    // 47: turntables and obstacles in a row.
    db.AddLevel({Gauntlet(5, 4), RotatingCircle, Obstacle(5), RotatingCircle, Obstacle(4),
                 Fork(24, 2).Mirrored(), Obstacle(3), Funnels(1, 1)});
    // 48: the last level, everything once more.
    db.AddLevel({Runway(6, 8), Wall, Gates({1, 7, 1}, Yellow, Red), Obstacle(0), LavaSwitch({4, 4, 0}),
                 Painter, Piece(Weave(24, Red, 2), RoadProfileType::Slide), Lure(4, 20, 0), Obstacle(7),
                 GemsCircle, Gauntlet(8, 4).Mirrored()});
}

/// More gem rushes, each harder to sweep clean: diamonds side by side, lanes that end at pits, zigzags.
void LaterGemRushes(Database& db)
{
    // Gem rush 3: diamonds on the sides, a lane in the middle.
    db.AddLevel(LevelType::GemRush, {GemDiamond(12, 2).Merge(GemDiamond(36, 6)), GemsCircle,
                                     Grid().Line(Gem, 4, 0, 48, 2).Block(Gem, 0, 2, 20, 28),
                                     GemDiamond(24, 6).Merge(GemDiamond(24, 2)), GemsCircle});
    // Gem rush 4: lanes around lava pits.
    db.AddLevel(LevelType::GemRush,
                {Grid().Line(Gem, 4, 0, 48, 2).Lava(0, 12, 36).Lava(8, 12, 36), GemsCircle,
                 Grid().Diagonal(Gem, 0, 8, 0, 24, 2).Diagonal(Gem, 8, 0, 24, 48, 2).Lava(4, 20, 28),
                 Grid().Slalom(Gem, 0, 48, 32, 2).Block(Gem, 3, 5, 0, 4), GemsCircle});
    // Gem rush 5: tight zigzags.
    db.AddLevel(LevelType::GemRush, {Grid().Slalom(Gem, 0, 48, 12, 2),
                                     Grid()
                                         .Diagonal(Gem, 0, 8, 0, 12, 2)
                                         .Diagonal(Gem, 8, 0, 12, 24, 2)
                                         .Diagonal(Gem, 0, 8, 24, 36, 2)
                                         .Diagonal(Gem, 8, 0, 36, 48, 2),
                                     GemsCircle, GemLanes(1, 7).Block(Gem, 3, 5, 40, 48), GemsCircle});
    // Gem rush 6: a lane that hops over pits from side to side.
    db.AddLevel(LevelType::GemRush,
                {Grid()
                     .Line(Gem, 0, 0, 14, 2)
                     .Lava(4, 0, 12)
                     .Lava(8, 0, 12)
                     .Line(Gem, 8, 18, 30, 2)
                     .Lava(0, 16, 28)
                     .Line(Gem, 4, 34, 48, 2)
                     .Lava(0, 36, 48)
                     .Lava(8, 36, 48),
                 GemsCircle,
                 GemDiamond(10).Merge(GemDiamond(30)).Line(Gem, 0, 40, 48, 2).Line(Gem, 8, 40, 48, 2),
                 Grid().Slalom(Gem, 0, 48, 20, 2).Slalom(Gem, 10, 48, 20, 4), GemsCircle});
    // Gem rush 7: everything, fast.
    db.AddLevel(LevelType::GemRush,
                {Grid().Block(Gem, 0, 8, 0, 8).Slalom(Gem, 12, 48, 18, 2), GemsCircle,
                 Grid().Line(Gem, 2, 0, 48, 2).Line(Gem, 6, 0, 48, 2).Lava(4, 8, 40),
                 GemDiamond(12, 4).Merge(GemDiamond(36, 4)).Line(Gem, 0, 0, 48, 4).Line(Gem, 8, 0, 48, 4),
                 GemsCircle, Grid().Diagonal(Gem, 0, 8, 0, 48, 2).Diagonal(Gem, 8, 0, 0, 48, 2)});
}

/// Creative levels, played from the developer panel to show the game off: no boss, no traps to speak of.
void CreativeLevels(Database& db)
{
    // A parade: green everywhere, the hero grows as big as it can.
    db.AddLevel(LevelType::Creative,
                {Grid().Block(Hero, 0, 8, 0, 48), Painter, Grid().Block(Hero, 1, 7, 0, 48), RotatingCircle,
                 Grid().Line(Hero, 4, 0, 48, 2).Line(Hero, 0, 0, 48, 2).Line(Hero, 8, 0, 48, 2), Wall,
                 Grid().Slalom(Hero, 0, 48, 24, 2).Block(Red, 0, 8, 44, 48)});
    // A tour: every road shape, gems and a turntable, painted twice.
    db.AddLevel(LevelType::Creative,
                {Piece(Grid().Slalom(Hero, 0, 48, 24, 2), RoadProfileType::Slide), GemsCircle,
                 Piece(Grid().Line(Hero, 2, 4, 48, 2).Line(Gem, 6, 4, 48, 4), RoadProfileType::LeftHalf),
                 Painter,
                 Piece(Grid().Line(Hero, 1, 0, 48, 2).Line(Hero, 7, 0, 48, 2), RoadProfileType::DoubleSlide),
                 RotatingCircle, Painter, Grid().Block(Hero, 2, 6, 0, 24).Line(Gem, 4, 28, 48, 2)});
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Writes the level database: every regular, gem-rush and creative level.");
    std::string path = "assets/levels.json";
    app.add_option("path", path, "where to write it");
    CLI11_PARSE(app, argc, argv);

    Database db;
    // One new thing at a time. Levels 4, 9, 14 ... end in a big boss, and 5, 10, 15 ... are first
    // played as gem rushes.
    for (const auto level : {FollowTheLine, AvoidTheOtherColour, ThirdColourAndForks, FirstWall, SlalomGates,
                             GemTrails, FirstObstacles, LavaPits, Troughs, LureBesideTrap, Turntables,
                             Painters, StrongWall, SplitRoads, MoreObstacles, LaterLevels})
        level(db);
    GemRushes(db);
    LaterGemRushes(db);
    CreativeLevels(db);
    Engine::Files::Write(path, Engine::Json::Write(db.levels, Engine::Json::Form::Asset) + "\n");
    fmt::print("{}: {} levels, {} roads\n", path, db.levels._levels.size(), db.levels._roads.size());
    return 0;
}
