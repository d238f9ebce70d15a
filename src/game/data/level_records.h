#pragma once

#include "engine/math/vectors.h"
#include "engine/storage/record.h"
#include "game/data/game_enums.h"

#include <memory>
#include <vector>

namespace Engine {
class Mesh;
}

/// The pieces of the level database: levels made of segments, roads carrying objects on a grid, the
/// roads' cross-sections and the difficulty table. In the database's file each member is named as the
/// field that holds it.
namespace Game::DataTypes {

enum class LevelSegmentType { Unknown, Road, Fork, Painter, Wall, Obstacle, RotatingCircle, GemsCircle };

/// A road's family, by which replayed levels swap one road for another.
enum class RoadType { Unknown, Left, Center, Right, Bonus, GemRush, Tutorial, Creative };

/// A road's cross-section. The last four are split into two parts at different heights.
enum class RoadProfileType { Flat, Slide, DoubleSlide, LeftHalf, LeftThird, RightHalf, RightThird };

/// MobA is the hero's colour where the mob stands; MobB and MobC are the next two in the level's order.
enum class LevelObjectType { Unknown, MobA, MobB, MobC, Key, Gem, Lava };

/// Value is the road's id for a Road, the obstacle's kind (0..7) for an Obstacle; others ignore it.
class LevelSegmentData {
public:
    LevelSegmentData() = default;
    LevelSegmentData(LevelSegmentType type, int value) : _type(type), _value(value) {}

    LevelSegmentType Type() const { return _type; }
    int Value() const { return _value; }

    RECORD_FIELDS(_type, _value)

private:
    LevelSegmentType _type = LevelSegmentType::Unknown;
    int _value = 0;
};

struct LevelData {
    /// Its index in the database, set whenever the database is initialized.
    int Id = 0;
    Constants::LevelType Type = Constants::LevelType::Regular;
    std::vector<LevelSegmentData> Segments;

    RECORD_FIELDS(Id, Type, Segments)
};

/// An object on a road's grid: x the column across the road, y the row upwards, z the step along it.
class LevelObjectData {
public:
    LevelObjectData() = default;
    LevelObjectData(LevelObjectType type, Engine::Vec3 gridPosition)
        : _type(type), _gridPosition(gridPosition)
    {}

    LevelObjectType Type() const { return _type; }
    Engine::Vec3 GridPosition() const { return _gridPosition; }

    RECORD_FIELDS(_type, _gridPosition)

private:
    LevelObjectType _type = LevelObjectType::Unknown;
    Engine::Vec3 _gridPosition{};
};

/// A road, shared by id among the levels that use it. Steps is its length in grid steps.
class RoadData {
public:
    RoadData() = default;
    explicit RoadData(int id) : _id(id) {}

    int Id() const { return _id; }
    RoadType Type() const { return _type; }
    RoadProfileType ProfileType() const { return _profileType; }
    std::vector<LevelObjectData>& Objects() { return _objects; }
    const std::vector<LevelObjectData>& Objects() const { return _objects; }

    void SetType(RoadType type) { _type = type; }
    void SetProfileType(RoadProfileType type) { _profileType = type; }

    int Steps = 0;
    bool HasLava = false;

    RECORD_FIELDS(_id, _type, _profileType, _objects, Steps, HasLava)

private:
    int _id = 0;
    RoadType _type = RoadType::Unknown;
    RoadProfileType _profileType = RoadProfileType::Flat;
    std::vector<LevelObjectData> _objects;
};

/// A cross-section's meshes, for a segment of unit length.
class RoadProfileData {
public:
    RoadProfileType Type() const { return _type; }
    const Engine::Asset<Engine::Mesh>& Mesh() const { return _mesh; }
    const Engine::Asset<Engine::Mesh>& ColliderMesh() const { return _colliderMesh; }

    RECORD_FIELDS(_type, _mesh, _colliderMesh)

private:
    RoadProfileType _type = RoadProfileType::Flat;
    Engine::Asset<Engine::Mesh> _mesh;
    Engine::Asset<Engine::Mesh> _colliderMesh;
};

/// From the shown level number MinLevel (Level + 1) on: how far the boss stays below the hero's
/// reachable level, and how fast the hero runs.
class DifficultyData {
public:
    int MinLevel() const { return _minLevel; }
    int BossLevelDelta() const { return _bossLevelDelta; }
    float HeroSpeed() const { return _heroSpeed; }

    RECORD_FIELDS(_minLevel, _bossLevelDelta, _heroSpeed)

private:
    int _minLevel = 0;
    int _bossLevelDelta = 0;
    float _heroSpeed = 0;
};

/// The long roads of one type, handed out in turn.
class RoadsBundle {
public:
    explicit RoadsBundle(std::vector<std::shared_ptr<RoadData>> roads) : _roads(std::move(roads)) {}

    /// The road at Index, wrapped into the list, and Index moves on; null when the bundle is empty.
    std::shared_ptr<RoadData> GetNextRoad();

    int Index = 0;

private:
    std::vector<std::shared_ptr<RoadData>> _roads;
};

} // namespace Game::DataTypes
