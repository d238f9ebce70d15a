#pragma once

#include "engine/math/vectors.h"
#include "game/data/settings_record.h"

#include <vector>

namespace Game::DataTypes {

enum class GemsCirclePatternType { Circle, Square };

/// The gems of a gem circle: for each ring, x is its radius and y the number of gems on it.
struct GemsCirclePattern {
    GemsCirclePatternType Type = GemsCirclePatternType::Circle;
    std::vector<Engine::Vec2> Circles;

    RECORD_FIELDS(Type, Circles)
};

} // namespace Game::DataTypes

/// The sizes and grids by which the level builder lays a level out. Lengths are world units along the
/// track, before the hero's speed scale applies.
namespace Game::Configs {

struct BuildLevelSettings : SettingsRecord<BuildLevelSettings> {
    float ArenaSize = 0;
    float BigArenaSize = 0;
    float CircleSize = 0;
    float FirstSegmentScale = 0;
    float LastSegmentScale = 0;
    float RoadStartSize = 0;
    float RoadEndSize = 0;
    float GemRushRoadStartSize = 0;
    float GemRushRoadEndSize = 0;
    float AfterWallSegmentSize = 0;
    float KeySegmentSize = 0;
    /// The hero's length at scale 1, for wall heights.
    float HeroLength = 0;
    std::vector<DataTypes::GemsCirclePattern> GemsCirclesPatterns;
    float BeforeObstacleSegmentSize = 0;
    float ObstacleButtonSegmentSize = 0;
    float AfterObstacleSegmentSize = 0;
    float GridCellsX = 0;
    float GridSizeX = 0;
    float GridSizeY = 0;
    float GridSizeZ = 0;
    float BeforeSlideSegmentSize = 0;
    float AfterSlideSegmentSize = 0;
    int CircleMobsAmount = 0;
    float CircleMobDistance = 0;
    float CircleBeforeSegmentSize = 0;
    float CircleAfterSegmentSize = 0;
    float LavaStepX = 0;
    float LavaStepY = 0;

    RECORD_FIELDS(ArenaSize, BigArenaSize, CircleSize, FirstSegmentScale, LastSegmentScale, RoadStartSize,
                  RoadEndSize, GemRushRoadStartSize, GemRushRoadEndSize, AfterWallSegmentSize, KeySegmentSize,
                  HeroLength, GemsCirclesPatterns, BeforeObstacleSegmentSize, ObstacleButtonSegmentSize,
                  AfterObstacleSegmentSize, GridCellsX, GridSizeX, GridSizeY, GridSizeZ,
                  BeforeSlideSegmentSize, AfterSlideSegmentSize, CircleMobsAmount, CircleMobDistance,
                  CircleBeforeSegmentSize, CircleAfterSegmentSize, LavaStepX, LavaStepY)
};

} // namespace Game::Configs
