#pragma once

#include "engine/math/vectors.h"
#include "framework/essence/controller.h"
#include "game/data/build_level_settings.h"
#include "game/data/game_enums.h"
#include "game/data/game_model.h"
#include "game/data/gem_rush_settings.h"
#include "game/data/hero_settings.h"
#include "game/data/levels_data.h"
#include "game/data/obstacles_settings.h"
#include "game/data/wall_settings.h"
#include "game/services/character_scale_util.h"
#include "game/services/color_util.h"
#include "game/services/objects_factory.h"
#include "game/services/wall_builder.h"
#include "game/world/big_boss/big_boss_target_view.h"
#include "game/world/big_boss/big_boss_view.h"
#include "game/world/boss/boss_view.h"
#include "game/world/chest/chest_view.h"
#include "game/world/obstacles/obstacle_view.h"

#include <cstdint>
#include <set>
#include <vector>

/// Turns the current level of the database into the objects of the game scene on LevelEvents.Load:
/// it clears the last level, shuffles the colour order, applies the difficulty table, lays the track
/// out along +z from the level's origin (the start circle, a run-in, the segments with their mobs, the
/// key's road, the brick walls, a run-out and the arena, the big one in a big-boss level), places the
/// boss, the big boss or, on a gem-rush level, the chest, and fills the level's figures in the model,
/// then raises LevelEvents.Loaded. A gem-rush level keeps only its gem-rush roads and runs at the gem
/// rush's own speed. Lengths along the track are stretched by HeroSettings.SpeedScale, except the
/// circles'.
namespace Game::Controllers::Gameplay {

class BuildLevelController : public Corvix::Essence::Controller {
public:
    static constexpr const char* LavaMeshPath = "Meshes/lava_mesh_{0}";
    static constexpr int RaycastDistance = 10;
    /// Obstacle kinds 0 to 7.
    static constexpr int TotalObstacles = 8;
    static const uint32_t RoadsLayerMask;

    BuildLevelController(Views::Gameplay::ChestView& chestView, Views::Gameplay::BossView& bossView,
                         Views::Gameplay::BigBossView& bigBossView,
                         Views::Gameplay::BigBossTargetView& bigBossTargetView,
                         std::vector<Views::Gameplay::PathSegmentView*>& pathSegments,
                         std::vector<Views::Gameplay::Obstacles::ObstacleView*>& obstacles,
                         Models::GameModel& model, Services::CharacterScaleUtil& scaleUtil,
                         Services::ObjectsFactory& factory, Configs::BuildLevelSettings& settings,
                         Services::WallBuilder& wallBuilder, Configs::WallSettings& wallSettings,
                         Configs::HeroSettings& heroSettings, Configs::ObstaclesSettings& obstaclesSettings,
                         Configs::GemRushSettings& gemRushSettings, Services::ColorUtil& colorUtil,
                         DataTypes::LevelsData& levelsData);

    /// A grid cell of a road whose grid starts at segmentZ, in the level's space.
    Engine::Vec3 GridToWorldPosition(Engine::Vec3 grid, float segmentZ) const;

protected:
    void OnDispose() override;

private:
    void OnLoadLevel();
    void ClearLevel();
    void ApplyDifficulty();
    int GetLevelNumber() const;
    void LoadLevel(Constants::LevelType type);

    void CreateRoadSegment(float& z, float size, DataTypes::RoadProfileType profile, bool hasLava);
    void CreateCircle(float& z);
    void CreateRoad(float& z, int id, bool replay);
    void CreateLavaCollider(Engine::Vec3 position);
    void CreateKeySegment(float& z);
    /// A wall as high as the hero can have grown by then, and as strong as that growth less
    /// WallMaxLevelDelta; what breaking it costs comes off the reachable level.
    void CreateWall(float& z);
    void CreatePainter(float& z);
    /// The kind is the segment's value moved on by the replay iteration, then, in a replay, swapped
    /// for one that suits the hero's size at this point.
    void CreateObstacle(float& z, int value, int iteration);
    void CreateRotatingCircle(float& z);
    void CreateGem(Engine::Vec3 position);
    void CreateGemsCircle(float& z, int index);
    void CreateMob(DataTypes::LevelObjectType kind, Engine::Vec3 position, bool isRoadMob, float rotationY,
                   Engine::Entity* parent, bool countsForHero);
    /// The road's height under a point of the level, 0 where there is none.
    float RoadHeightAt(Engine::Vec3 position) const;
    void PlaceBoss(float z);
    void PlaceBigBoss(float z);

    Views::Gameplay::ChestView& _chestView;
    Views::Gameplay::BossView& _bossView;
    Views::Gameplay::BigBossView& _bigBossView;
    Views::Gameplay::BigBossTargetView& _bigBossTargetView;
    std::vector<Views::Gameplay::PathSegmentView*>& _pathSegments;
    std::vector<Views::Gameplay::Obstacles::ObstacleView*>& _obstacles;
    Models::GameModel& _model;
    Services::CharacterScaleUtil& _scaleUtil;
    Services::ObjectsFactory& _factory;
    Configs::BuildLevelSettings& _settings;
    Services::WallBuilder& _wallBuilder;
    Configs::WallSettings& _wallSettings;
    Configs::HeroSettings& _heroSettings;
    Configs::ObstaclesSettings& _obstaclesSettings;
    Configs::GemRushSettings& _gemRushSettings;
    Services::ColorUtil& _colorUtil;
    DataTypes::LevelsData& _levelsData;

    /// The rounded z of every mob counted toward the hero's reach, so that a row counts once.
    std::set<int32_t> _engagedPositions;
    std::vector<Constants::ColorType> _colors;
    float _gridOffsetX = 0;
    Constants::ColorType _currentColor = Constants::ColorType::First;
    int _maxHeroLevel = 0;
    int _bossLevelDelta = 0;
};

} // namespace Game::Controllers::Gameplay
