// Writes assets/levels.json: the first regular and gem-rush levels, designed in patterns, their roads saved
// as the level editor saves them, the road profiles and the difficulty table. Run it again after a change
// here; the file it writes is what the game reads, and what the level editor later opens and saves.
//
//     build/release/bin/levels assets/levels.json

#include "engine/core/files.h"
#include "engine/storage/json.h"
#include "game/data/levels_data.h"
#include "game/data/road_saving.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cmath>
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
        levels._difficultyData = {Difficulty(1, 20, 9),  Difficulty(3, 20, 9.5f), Difficulty(4, 25, 9.5f),
                                  Difficulty(8, 16, 10), Difficulty(12, 12, 10),  Difficulty(15, 9, 10.5f)};
    }

    /// A new regular level of these pieces.
    void AddLevel(const std::vector<Piece>& pieces) { AddLevel(LevelType::Regular, pieces); }

    /// A new level of the type, its roads each saved as the editor would save them in that level.
    void AddLevel(LevelType type, const std::vector<Piece>& pieces)
    {
        auto level = std::make_shared<LevelData>();
        level->Type = type;
        const int number = type == LevelType::GemRush ? _gemRushCount++ : _regularCount++;
        for (const Piece& piece : pieces) {
            if (piece.type != LevelSegmentType::Road) {
                level->Segments.emplace_back(piece.type, piece.value);
                continue;
            }
            auto road = std::make_shared<RoadData>(_nextRoadId++);
            road->Steps = RoadSteps;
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
    int _regularCount = 0;
    int _gemRushCount = 0;
};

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
                     .Block(Red, 6, 8, 40, 46),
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
                     .Line(Red, 4, 28, 44, 8),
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
                     .Block(Yellow, 0, 2, 40, 44)});
}

/// The road's own shape: troughs to ride up the sides of, then split roads whose raised part carries the
/// green line.
void RoadShapes(Database& db)
{
    db.AddLevel(LevelType::Regular,
                {Piece(Grid().Slalom(Hero, 0, 48, 24, 4).Line(Red, 4, 8, 40, 16), RoadProfileType::Slide),
                 Piece(Grid().Line(Hero, 1, 0, 48).Line(Yellow, 7, 0, 48, 8), RoadProfileType::DoubleSlide),
                 Piece(Grid().Line(Hero, 2, 8, 48).Line(Red, 6, 8, 48, 8), RoadProfileType::LeftHalf),
                 Piece(Grid().Line(Hero, 7, 8, 48).Line(Red, 3, 8, 48, 8), RoadProfileType::RightThird),
                 Piece(Grid().Line(Hero, 1, 8, 48).Line(Yellow, 5, 8, 48, 8), RoadProfileType::LeftThird),
                 Piece(Grid().Line(Hero, 6, 8, 48).Line(Red, 2, 8, 48, 8), RoadProfileType::RightHalf)});
}

/// A brick wall after a long green line that any steady run fills, so the hero bursts through.
void FirstWall(Database& db)
{
    db.AddLevel({Grid().Line(Hero, 4, 0, 20, 2).Diagonal(Hero, 4, 1, 22, 48, 2), Wall,
                 Grid().Slalom(Hero, 0, 48, 32, 4).Block(Red, 0, 0, 20, 24).Block(Red, 8, 8, 36, 40),
                 Grid().Diagonal(Hero, 1, 6, 0, 24, 4).Line(Hero, 6, 28, 48, 4).Block(Yellow, 2, 2, 30, 40)});
}

/// A wall behind roads whose middle is red all along, which only a run that keeps to the green lines at the
/// sides grows big enough to break.
void StrongWall(Database& db)
{
    db.AddLevel({Grid().Line(Hero, 1, 0, 48, 2).Block(Red, 4, 4, 0, 48).Block(Yellow, 8, 8, 10, 38),
                 Grid()
                     .Line(Hero, 7, 0, 20, 2)
                     .Block(Red, 4, 4, 0, 20)
                     .Diagonal(Hero, 7, 1, 24, 48, 2)
                     .Block(Red, 0, 2, 28, 34)
                     .Block(Yellow, 6, 8, 40, 46),
                 Wall, Grid().Line(Hero, 4, 0, 48, 4).Block(Red, 0, 2, 12, 20).Block(Yellow, 6, 8, 28, 36),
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
         Painter,
         Grid()
             .Line(Hero, 8, 0, 12)
             .Lava(0, 4, 16)
             .Lava(4, 4, 16)
             .Diagonal(Hero, 8, 0, 20, 32)
             .Lava(8, 28, 44)
             .Lava(4, 36, 44)
             .Line(Hero, 0, 34, 48)});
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

/// Spinning blades, a rolling spiked ball, a hammer, twin spinners; a turntable between.
void FirstObstacles(Database& db)
{
    db.AddLevel({Grid().Line(Hero, 4, 0, 24).Diagonal(Hero, 4, 1, 28, 48), Obstacle(0),
                 Grid().Line(Hero, 7, 0, 20).Block(Red, 2, 4, 8, 14), Obstacle(1), RotatingCircle,
                 Obstacle(2), Grid().Slalom(Hero, 0, 28, 28, 4).Block(Yellow, 6, 8, 20, 24), Obstacle(3),
                 Grid().Line(Hero, 4, 0, 16).Line(Red, 0, 4, 16, 4).Line(Red, 8, 4, 16, 4)});
}

/// A gate with its button, swinging axes, a sweeper and closing saws, and two turntables.
void MoreObstacles(Database& db)
{
    db.AddLevel({Grid().Line(Hero, 2, 0, 20).Line(Yellow, 6, 4, 20, 8), Obstacle(4), RotatingCircle,
                 Obstacle(5), Grid().Diagonal(Hero, 8, 4, 0, 24).Block(Red, 0, 2, 12, 18), Obstacle(6),
                 RotatingCircle, Obstacle(7), Grid().Line(Hero, 4, 0, 20).Block(Yellow, 0, 2, 4, 10)});
}

/// Gems: a trail of gems leads along the green line, a gem circle rewards a clean run, and a lure of gems
/// sits beside a red crowd.
void GemTrails(Database& db)
{
    db.AddLevel(
        {Grid().Line(Hero, 4, 0, 20).Line(Gem, 4, 24, 48, 2).Line(Hero, 1, 24, 48).Block(Red, 6, 8, 28, 36),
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
             .Block(Red, 6, 8, 32, 40)});
}

/// Gem rushes: roads full of gem patterns at a higher speed, a chest at the end. Each is a little
/// harder to sweep clean than the last: wide blocks first, then slaloms, then lines that cross.
void GemRushes(Database& db)
{
    const auto lanes = [] {
        return Grid().Line(Gem, 0, 0, 48, 2).Line(Gem, 4, 0, 48, 2).Line(Gem, 8, 0, 48, 2);
    };
    const auto diamond = [](int centreZ) {
        Grid grid;
        for (int dz = -8; dz <= 8; dz += 2)
            for (int x = 4 - (8 - std::abs(dz)) / 2; x <= 4 + (8 - std::abs(dz)) / 2; x += 1)
                grid.Put(Gem, x, centreZ + dz);
        return grid;
    };
    // Gem rush 0: broad blocks and straight lanes, easy to sweep.
    db.AddLevel(LevelType::GemRush, {Grid().Block(Gem, 2, 6, 0, 16).Line(Gem, 4, 20, 48, 2), lanes(),
                                     GemsCircle, diamond(12).Line(Gem, 0, 28, 48, 2).Line(Gem, 8, 28, 48, 2),
                                     Grid().Slalom(Gem, 0, 48, 24, 2), GemsCircle});
    // Gem rush 1: slaloms and crossing diagonals.
    db.AddLevel(LevelType::GemRush,
                {Grid().Slalom(Gem, 0, 48, 32, 2),
                 Grid().Diagonal(Gem, 0, 8, 0, 24, 2).Diagonal(Gem, 8, 0, 0, 24, 2).Block(Gem, 2, 6, 32, 44),
                 GemsCircle, Grid().Slalom(Gem, 0, 48, 16, 2).Line(Gem, 4, 0, 48, 4),
                 diamond(10).Merge(diamond(36)), GemsCircle});
    // Gem rush 2: side lanes that switch, and a zigzag to finish.
    db.AddLevel(
        LevelType::GemRush,
        {Grid().Line(Gem, 0, 0, 20, 2).Line(Gem, 8, 24, 44, 2).Block(Gem, 2, 6, 44, 48),
         Grid().Diagonal(Gem, 0, 8, 0, 16, 2).Diagonal(Gem, 8, 0, 16, 32, 2).Diagonal(Gem, 0, 8, 32, 48, 2),
         GemsCircle, lanes(), Grid().Slalom(Gem, 0, 48, 24, 2).Block(Gem, 3, 5, 20, 28), diamond(24),
         GemsCircle});
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Writes the level database with the first regular and gem-rush levels.");
    std::string path = "assets/levels.json";
    app.add_option("path", path, "where to write it");
    CLI11_PARSE(app, argc, argv);

    Database db;
    // One new thing at a time. Levels 4, 9, 14 ... end in a big boss, and 5, 10, 15 ... are first
    // played as gem rushes.
    for (const auto level :
         {FollowTheLine, AvoidTheOtherColour, ThirdColourAndForks, FirstWall, SlalomGates, GemTrails,
          FirstObstacles, LavaPits, RoadShapes, LureBesideTrap, MoreObstacles, Painters, StrongWall})
        level(db);
    GemRushes(db);
    Engine::Files::Write(path, Engine::Json::Write(db.levels, Engine::Json::Form::Asset) + "\n");
    fmt::print("{}: {} levels, {} roads\n", path, db.levels._levels.size(), db.levels._roads.size());
    return 0;
}
