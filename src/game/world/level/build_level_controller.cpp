/*
 * Builds a level by walking its segment list with one running z, which each builder takes by
 * reference and moves past what it lays, so the order of the calls is the order of the track.
 * _maxHeroLevel travels along with it as the highest level the hero can have reached by that
 * point: mobs and rotating circles raise it, walls lower it, and wall height and the bosses'
 * levels are read from it. _currentColor is carried in the same way from a painter to the mobs
 * after it. ClearLevel resets this state, so it has to run before LoadLevel.
 */
#include "game/world/level/build_level_controller.h"

#include "engine/core/seeded_random.h"
#include "engine/math/numbers.h"
#include "engine/physics/physics.h"
#include "engine/storage/resources.h"
#include "framework/extensions/list_extensions.h"
#include "game/data/game_flags.h"
#include "game/data/layers.h"
#include "game/data/level_events.h"
#include "game/world/lava/lava_meshes.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game::Controllers::Gameplay {

using namespace Views::Gameplay;
using Constants::ColorType;
using Constants::LevelEvents;
using Constants::LevelType;
using DataTypes::LevelObjectType;
using DataTypes::LevelSegmentType;
using DataTypes::RoadProfileType;
using DataTypes::RoadType;
namespace Extensions = Corvix::Basics::Extensions;

// Limits the ray of RoadHeightAt to the roads' layer, so that colliders on other layers do not
// count as ground.
const uint32_t BuildLevelController::RoadsLayerMask = Layers::Mask(Layers::Roads);

namespace {

// Profiles for which CreateRoad lays a flat piece before and after the road itself.
bool IsSplit(RoadProfileType profile)
{
    return profile == RoadProfileType::LeftHalf || profile == RoadProfileType::LeftThird ||
           profile == RoadProfileType::RightHalf || profile == RoadProfileType::RightThird;
}

} // namespace

BuildLevelController::BuildLevelController(
    ChestView& chestView, BossView& bossView, BigBossView& bigBossView, BigBossTargetView& bigBossTargetView,
    std::vector<PathSegmentView*>& pathSegments, std::vector<Obstacles::ObstacleView*>& obstacles,
    Models::GameModel& model, Services::CharacterScaleUtil& scaleUtil, Services::ObjectsFactory& factory,
    Configs::BuildLevelSettings& settings, Services::WallBuilder& wallBuilder,
    Configs::WallSettings& wallSettings, Configs::HeroSettings& heroSettings,
    Configs::ObstaclesSettings& obstaclesSettings, Configs::GemRushSettings& gemRushSettings,
    Services::ColorUtil& colorUtil, DataTypes::LevelsData& levelsData)
    : _chestView(chestView), _bossView(bossView), _bigBossView(bigBossView),
      _bigBossTargetView(bigBossTargetView), _pathSegments(pathSegments), _obstacles(obstacles),
      _model(model), _scaleUtil(scaleUtil), _factory(factory), _settings(settings), _wallBuilder(wallBuilder),
      _wallSettings(wallSettings), _heroSettings(heroSettings), _obstaclesSettings(obstaclesSettings),
      _gemRushSettings(gemRushSettings), _colorUtil(colorUtil), _levelsData(levelsData)
{
    _levelsData.Initialize();
    Services::LavaMeshes::Serve(_levelsData, _settings);
    // Half the distance between the first and the last column. With 9 columns of width 1 it is 4,
    // so GridToWorldPosition puts column 4 at x = 0.
    _gridOffsetX = (_settings.GridCellsX - 1) * _settings.GridSizeX * 0.5f;
    _colors = {ColorType::First, ColorType::Second, ColorType::Third};
    AddListener(LevelEvents::Load, &BuildLevelController::OnLoadLevel);
}

void BuildLevelController::OnDispose()
{
    Services::LavaMeshes::Forget(_levelsData);
}

void BuildLevelController::OnLoadLevel()
{
    ClearLevel();
    // A gem rush skips the difficulty table and leaves _bossLevelDelta as it was, which does no
    // harm because no boss is placed. In the other modes the table has to be applied first, as
    // PlaceBoss and PlaceBigBoss subtract that delta.
    if (_model.IsGemRushMode()) {
        _model.HeroSpeed = _gemRushSettings.HeroSpeed;
        LoadLevel(LevelType::GemRush);
    } else {
        ApplyDifficulty();
        LoadLevel(_model.LevelType);
    }
    // Raised last: PathController answers it by merging the track's meshes, so the segment list
    // must be full by now.
    DispatchEvent(LevelEvents::Loaded);
}

void BuildLevelController::ClearLevel()
{
    // Raised before anything is reset, so listeners still find the last level's lists and model.
    // Cleared follows when they have been emptied.
    DispatchEvent(LevelEvents::Clear);
    _currentColor = ColorType::First;
    _maxHeroLevel = 0;
    // Each level starts at ColorType::First, but the shuffle changes which colour a painter moves
    // on to and which colours the mob kinds get relative to the current one.
    Extensions::Shuffle(_colors);
    // Left filled, it would keep a mob of the new level from counting wherever the last level had
    // one at the same rounded z.
    _engagedPositions.clear();
    _wallBuilder.Clear();
    _factory.Clear();
    _model.Clear();
    // This list and the next hold plain pointers to objects made by the factory, so they are
    // emptied together with it.
    _obstacles.clear();
    _pathSegments.clear();
    DispatchEvent(LevelEvents::Cleared);
}

void BuildLevelController::ApplyDifficulty()
{
    // Searches from the end for the first entry whose MinLevel is at most Level + 1, which relies
    // on the table rising by MinLevel. With entries at 1, 5 and 10, Level 6 compares as 7: 10 is
    // too high, so 5 is used. When no entry fits, neither the delta nor the speed is set.
    const auto& table = _levelsData.DifficultyTable();
    for (auto entry = table.rbegin(); entry != table.rend(); ++entry)
        if (entry->MinLevel() <= _model.Level + 1) {
            _bossLevelDelta = entry->BossLevelDelta();
            _model.HeroSpeed = entry->HeroSpeed();
            return;
        }
}

// With a rush every 5 levels, Level 5 gives 6 / 5 - 1 = 0 and Level 10 gives 11 / 5 - 1 = 1. The
// test for a step above 0 also keeps the division from dividing by zero.
int BuildLevelController::GetLevelNumber() const
{
    // Gem rushes have a database of their own: the first one, at Level = LevelsBetweenGemRush, reads 0.
    if (_model.IsGemRushMode() && !DataTypes::GameFlags::IsLevelEditorMode() &&
        _gemRushSettings.LevelsBetweenGemRush > 0)
        return (_model.Level + 1) / _gemRushSettings.LevelsBetweenGemRush - 1;
    return _model.Level;
}

void BuildLevelController::LoadLevel(LevelType type)
{
    const int number = GetLevelNumber();
    const int total = _levelsData.GetTotalLevels(type);
    const auto level = _levelsData.GetLevelData(number, type);
    const int iteration = _levelsData.GetRegularLevelIteration(number);
    const bool isGemRush = _model.IsGemRushMode();
    _maxHeroLevel = isGemRush ? _gemRushSettings.HeroLevelInGemRush : 0;
    // Numbers from total on are replays: with 100 levels, 99 is the last one built by road id.
    // From 100 on CreateRoad asks for random roads instead, so the indices are updated here,
    // before the first road is laid.
    const bool replay = number >= total;
    if (replay) {
        if (isGemRush)
            _levelsData.UpdateGemRushRoadIndices(number);
        else
            _levelsData.UpdateRoadIndices(number);
    }

    float z = 0;
    _pathSegments.push_back(&_factory.Instantiate<StartCircleView>());
    // The start circle does not move z on, so the track begins at 0. On Level 0 there is no
    // run-in, and the first segment starts right there.
    if (_model.Level != 0)
        CreateRoadSegment(z, _settings.FirstSegmentScale, RoadProfileType::Flat, false);

    int gemsCircles = 0;
    if (level) {
        const auto& segments = level->Segments;
        for (size_t i = 0; i < segments.size(); ++i) {
            // The key's road goes in just before the last segment, whatever its type. A level with
            // a single segment therefore begins with the key.
            if (i + 1 == segments.size())
                CreateKeySegment(z);
            switch (segments[i].Type()) {
            case LevelSegmentType::Road: CreateRoad(z, segments[i].Value(), replay); break;
            case LevelSegmentType::Painter: CreatePainter(z); break;
            case LevelSegmentType::Wall: CreateWall(z); break;
            case LevelSegmentType::Obstacle: CreateObstacle(z, segments[i].Value(), iteration); break;
            case LevelSegmentType::RotatingCircle: CreateRotatingCircle(z); break;
            // The circles of one level take successive patterns: number 7 starts at pattern 7,
            // then uses 8 and 9, looped over the list.
            case LevelSegmentType::GemsCircle: CreateGemsCircle(z, number + gemsCircles++); break;
            // A fork builds nothing.
            default: break;
            }
        }
    }

    // These floors of 1 last only in a gem rush. PlaceBoss and PlaceBigBoss write both figures
    // again below.
    _model.HeroMaxLevel = std::max(_model.HeroMaxLevel, 1);
    _model.HeroTargetLevel = std::max(_model.HeroTargetLevel, 1);
    CreateRoadSegment(z, _settings.LastSegmentScale, RoadProfileType::Flat, false);
    const bool isBigBoss = type == LevelType::BigBoss;
    if (isBigBoss)
        _pathSegments.push_back(&_factory.Instantiate<BigArenaView>(z));
    else
        _pathSegments.push_back(&_factory.Instantiate<ArenaView>(z));
    // The same four views serve level after level, so each one is switched on or off on every
    // load.
    _chestView.SetVisibility(isGemRush);
    _bossView.SetVisibility(type == LevelType::Regular);
    _bigBossView.SetVisibility(isBigBoss);
    _bigBossTargetView.SetVisibility(isBigBoss);
    if (isGemRush) {
        Engine::Entity& chest = _chestView.GetEntity();
        Engine::Vec3 position = chest.LocalPosition();
        // Only z is replaced, so the chest keeps its own x and y, while the bosses are put at 0 in
        // both.
        position.z = z + _settings.ArenaSize * 0.5f;
        chest.SetLocalPosition(position);
    } else if (isBigBoss) {
        PlaceBigBoss(z);
    } else {
        PlaceBoss(z);
    }
}

void BuildLevelController::PlaceBigBoss(float z)
{
    const Engine::Vec3 position(0, 0, z + _settings.BigArenaSize * 0.5f);
    _bigBossView.GetEntity().SetLocalPosition(position);
    _model.BossPosition = position;
    // Few mobs on the way can leave the big boss at level 0 or below.
    _model.BossLevel = _maxHeroLevel - _bossLevelDelta;
    _model.HeroTargetLevel = _model.BossLevel;
    _model.HeroMaxLevel = _maxHeroLevel;
}

void BuildLevelController::PlaceBoss(float z)
{
    // A reach of 12 with a delta of 3 gives a boss of level 9. A reach of 2 would give -1 and is
    // held at 1, before the scale and the hero's target are taken from it.
    const int bossLevel = std::max(1, _maxHeroLevel - _bossLevelDelta);
    const Engine::Vec3 position(0, 0, z + _settings.ArenaSize * 0.5f);
    Engine::Entity& boss = _bossView.GetEntity();
    boss.SetLocalPosition(position);
    boss.SetLocalScale(Engine::Vec3(_scaleUtil.GetBossScale(bossLevel)));
    _model.BossPosition = position;
    _model.BossLevel = bossLevel;
    _model.HeroTargetLevel = bossLevel;
    _model.HeroMaxLevel = _maxHeroLevel;
}

// The size is the length at speed scale 1: size 10 at SpeedScale 1.5 lays 15 units and moves z on
// by 15. Without profile data the road is not initialized, but its stretch is still recorded and z
// still moves, so later pieces keep their places.
void BuildLevelController::CreateRoadSegment(float& z, float size, RoadProfileType profile, bool hasLava)
{
    const float length = _heroSettings.SpeedScale * size;
    RoadView& road = _factory.Instantiate<RoadView>(z);
    if (const DataTypes::RoadProfileData* data = _levelsData.GetRoadProfile(profile)) {
        const auto mesh = data->Mesh().Load();
        const auto collider = data->ColliderMesh().Load();
        // A mesh that did not load is replaced by an empty one, so a null pointer is not
        // dereferenced.
        road.Initialize(length, mesh ? *mesh : Engine::Mesh(), collider ? *collider : Engine::Mesh(),
                        hasLava);
    }
    _pathSegments.push_back(&road);
    _model.RoadPositions.emplace_back(profile, z, z + length, _heroSettings.MaxMoveOffsetX);
    z += length;
}

void BuildLevelController::CreateCircle(float& z)
{
    _pathSegments.push_back(&_factory.Instantiate<CircleView>(z));
    // Moves z to the circle's far edge, so whatever stands at the centre, z + CircleSize * 0.5,
    // has to be placed before this call.
    z += _settings.CircleSize;
}

// Only z is stretched and shifted. With 9 columns of width 1, z steps of 1, SpeedScale 2 and
// segmentZ 10, cell (6, 0, 3) lands at x = 6 - 4 = 2 and z = 3 * 2 + 10 = 16.
Engine::Vec3 BuildLevelController::GridToWorldPosition(Engine::Vec3 grid, float segmentZ) const
{
    return {grid.x * _settings.GridSizeX - _gridOffsetX, grid.y * _settings.GridSizeY,
            grid.z * _settings.GridSizeZ * _heroSettings.SpeedScale + segmentZ};
}

void BuildLevelController::CreateRoad(float& z, int id, bool replay)
{
    std::shared_ptr<DataTypes::RoadData> road;
    if (replay)
        road = _levelsData.GetRandomRoadData(id);
    else if (_levelsData.HasRoadData(id))
        road = _levelsData.GetRoadData(id);
    // Both early returns come before z moves, so a skipped road leaves no gap in the track.
    if (!road)
        return;
    const bool isGemRush = _model.IsGemRushMode();
    if (isGemRush && road->Type() != RoadType::GemRush)
        return;

    // A bonus road with lava gets the ordinary start and end sizes. Without lava its grid starts
    // right at the road's edge.
    const bool isBonus = road->Type() == RoadType::Bonus && !road->HasLava;
    const float start = isBonus ? 0 : isGemRush ? _settings.GemRushRoadStartSize : _settings.RoadStartSize;
    const float end = isBonus || isGemRush ? _settings.GemRushRoadEndSize : _settings.RoadEndSize;
    // The farthest object sets the length: start 2, grid step 1, farthest z 20 and end 3 make a
    // size of 25. A road without objects is just start and end.
    float maxZ = 0;
    for (const auto& object : road->Objects())
        maxZ = std::max(maxZ, object.GridPosition().z);

    const RoadProfileType profile = road->ProfileType();
    if (IsSplit(profile))
        CreateRoadSegment(z, _settings.BeforeSlideSegmentSize, RoadProfileType::Flat, false);
    // Taken after the flat lead-in and before the road, as both move z. The grid of mobs, gems and
    // lava starts here, not at the road's edge.
    const float segmentZ = z + start * _heroSettings.SpeedScale;
    CreateRoadSegment(z, start + _settings.GridSizeZ * maxZ + end, profile, road->HasLava);
    if (IsSplit(profile))
        CreateRoadSegment(z, _settings.AfterSlideSegmentSize, RoadProfileType::Flat, false);

    // The mesh goes by the road's own id, because in a replay the road may not be the one the
    // segment names.
    if (road->HasLava)
        _factory.Instantiate<LavaView>(segmentZ).SetMesh(
            Engine::Resources::Load<Engine::Mesh>(fmt::format(LavaMeshPath, road->Id())),
            _heroSettings.SpeedScale);

    // The game places its own key.
    for (const auto& object : road->Objects()) {
        Engine::Vec3 position = GridToWorldPosition(object.GridPosition(), segmentZ);
        // On other profiles the grid's y gives way to the measured height. The ray needs the
        // road's collider, which is why the road is laid before its objects.
        if (profile != RoadProfileType::Flat)
            position.y = RoadHeightAt(position);
        switch (object.Type()) {
        case LevelObjectType::MobA:
        case LevelObjectType::MobB:
        case LevelObjectType::MobC: CreateMob(object.Type(), position, true, -180, nullptr, true); break;
        case LevelObjectType::Lava: CreateLavaCollider(position); break;
        case LevelObjectType::Gem: CreateGem(position); break;
        default: break;
        }
    }
}

float BuildLevelController::RoadHeightAt(Engine::Vec3 position) const
{
    // The ray starts 10 above the point and is 10 long. For a point at y = 0, a hit after 7.5
    // gives a height of 2.5, and a road below the point is out of reach and reads 0.
    const auto distance = static_cast<float>(RaycastDistance);
    const Engine::Vec3 origin = position + Engine::Vec3(0, distance, 0);
    if (const auto hit = Engine::Physics::Raycast(origin, Engine::Vec3(0, -1, 0), distance, RoadsLayerMask))
        return distance - hit->distance;
    return 0;
}

void BuildLevelController::CreateLavaCollider(Engine::Vec3 position)
{
    // Lava cells are every fourth column: x / GridSizeX × 0.25 is the cell's column from the middle one.
    LavaColliderView& collider = _factory.Instantiate<LavaColliderView>(Engine::Vec3(
        _settings.LavaStepX * (position.x / _settings.GridSizeX * 0.25f), position.y, position.z));
    // Neighbouring columns stand LavaStepX apart, so boxes 0.3 narrower leave a gap of 0.3 between
    // them. The depth is four grid steps, stretched like the cells' positions, so boxes four steps
    // apart in z meet.
    collider.SetColliderSize(_settings.LavaStepX - 0.3f, _settings.LavaStepY,
                             _settings.GridSizeZ * 4 * _heroSettings.SpeedScale);
}

void BuildLevelController::CreateKeySegment(float& z)
{
    Engine::Vec3 grid(4, 0, 0);
    // Each level number has its own fixed column.
    if (_model.Level != 0)
        grid.x = static_cast<float>(Engine::SeededRandom(_model.Level).Next(0, 9));
    // Uses z before the road moves it on, so the key lies at the start of its own segment.
    _factory.Instantiate<KeyView>(GridToWorldPosition(grid, z));
    CreateRoadSegment(z, _settings.KeySegmentSize, RoadProfileType::Flat, false);
}

void BuildLevelController::CreateWall(float& z)
{
    WallView& wall = _wallBuilder.CreateWall(z + _settings.CircleSize * 0.5f);
    // Taken before the wall's damage comes off. A scale of 1.5, a HeroLength of 2 and bricks 0.4
    // high give 7.5, rounded up to 8 rows so that the wall is no lower than the hero.
    const int rows = Engine::CeilToInt(_scaleUtil.GetScale(_maxHeroLevel) * _settings.HeroLength /
                                       _wallSettings.BrickSize.y);
    const int wallLevel = _maxHeroLevel - _wallSettings.WallMaxLevelDelta;
    // A wall before the hero could have grown enough has a level below 0; it costs nothing, rather than
    // giving levels.
    const int damage = std::max(0, _wallSettings.GetWallDamage(wallLevel));
    wall.Initialize(wallLevel, damage, _wallBuilder, rows);
    // A reach of 10 and a damage of 4 leave 6 for everything after this wall. The floor keeps a
    // costly wall from pushing the reach below 0.
    _maxHeroLevel = std::max(0, _maxHeroLevel - damage);
    CreateCircle(z);
    CreateRoadSegment(z, _settings.AfterWallSegmentSize, RoadProfileType::Flat, false);
}

void BuildLevelController::CreatePainter(float& z)
{
    // Steps through the shuffled order and wraps: in the order Second, Third, First, a current
    // First is at index 2, and index 3 loops back to Second.
    const auto current = std::find(_colors.begin(), _colors.end(), _currentColor) - _colors.begin();
    _currentColor = Extensions::GetLooped(_colors, static_cast<int>(current) + 1);
    _factory.Instantiate<PainterView>(z + _settings.CircleSize * 0.5f)
        .SetColor(_currentColor, _colorUtil.GetColorValue(_currentColor));
    CreateCircle(z);
}

void BuildLevelController::CreateObstacle(float& z, int value, int iteration)
{
    // Folded into 0..7 also for a negative value, in 64 bits so that no sum overflows.
    const int64_t sum = static_cast<int64_t>(value) + iteration;
    // The remainder keeps the sign in C++, so -3 % 8 is -3; adding 8 and folding again gives 5. A
    // sum of 13 gives 5 as well.
    int kind = static_cast<int>(((sum % TotalObstacles) + TotalObstacles) % TotalObstacles);
    if (iteration != 0) {
        const bool isSmall = _scaleUtil.GetScale(_maxHeroLevel) < _obstaclesSettings.BigSizeForObstacles;
        // The two lists are paired by index: for a small hero, entry 2 of GoodForBigSizeTypes
        // becomes entry 2 of GoodForSmallSizeTypes. A kind that is not in the first list, or has
        // no partner because the second is shorter, stays as it is.
        const auto& from =
            isSmall ? _obstaclesSettings.GoodForBigSizeTypes : _obstaclesSettings.GoodForSmallSizeTypes;
        const auto& to =
            isSmall ? _obstaclesSettings.GoodForSmallSizeTypes : _obstaclesSettings.GoodForBigSizeTypes;
        const auto found = std::find(from.begin(), from.end(), kind);
        const auto index = static_cast<size_t>(found - from.begin());
        if (found != from.end() && index < to.size())
            kind = to[index];
    }
    // Made before its run-in road, because HasButton decides that road's length. Its position is
    // set afterwards, when z has reached the circle.
    Obstacles::ObstacleView& obstacle = _factory.InstantiateObstacle(kind);
    obstacle.Type = kind;
    _obstacles.push_back(&obstacle);
    CreateRoadSegment(
        z, obstacle.HasButton() ? _settings.ObstacleButtonSegmentSize : _settings.BeforeObstacleSegmentSize,
        RoadProfileType::Flat, false);
    Engine::Entity& entity = obstacle.GetEntity();
    entity.SetLocalPosition({0, 0, z + _settings.CircleSize * 0.5f});
    CreateCircle(z);
    CreateRoadSegment(z, _settings.AfterObstacleSegmentSize, RoadProfileType::Flat, false);
}

void BuildLevelController::CreateRotatingCircle(float& z)
{
    CreateRoadSegment(z, _settings.CircleBeforeSegmentSize, RoadProfileType::Flat, false);
    RotatingCircleView& circle = _factory.Instantiate<RotatingCircleView>(z + _settings.CircleSize * 0.5f);
    // A circle from the pool may still be turned: its mobs are placed on it straight.
    circle.SetRotation(0);
    const int amount = _settings.CircleMobsAmount;
    for (int i = 0; i < amount; ++i) {
        // Spreads the mobs evenly: 12 of them stand 30 degrees apart, each turned half round from
        // the direction it is placed in.
        const float angle = 360.0f / static_cast<float>(amount) * static_cast<float>(i);
        const Engine::Vec3 position =
            Engine::FromEuler({0, angle, 0}) * Engine::Vec3(0, 0, _settings.CircleMobDistance);
        // Going round from i = 0 the kinds run MobB, MobA, MobC, MobA, MobC, MobA and then repeat.
        const LevelObjectType kind = i % 2 == 1   ? LevelObjectType::MobA
                                     : i % 6 == 0 ? LevelObjectType::MobB
                                                  : LevelObjectType::MobC;
        // The position is relative to the circle's container, so its z says nothing about the
        // place on the track. The mobs are therefore not counted one by one; the whole circle adds
        // a flat 2 below.
        CreateMob(kind, position, false, angle - 180, &circle.MobsContainer(), false);
    }
    _maxHeroLevel += 2;
    CreateCircle(z);
    CreateRoadSegment(z, _settings.CircleAfterSegmentSize, RoadProfileType::Flat, false);
}

void BuildLevelController::CreateGem(Engine::Vec3 position)
{
    _factory.Instantiate<GemView>(position);
    _model.GemsInLevel += 1;
}

void BuildLevelController::CreateGemsCircle(float& z, int index)
{
    const auto& patterns = _settings.GemsCirclesPatterns;
    if (!patterns.empty()) {
        // When there are no patterns the circle is still laid, only without gems.
        const DataTypes::GemsCirclePattern& pattern = Extensions::GetLooped(patterns, index);
        const Engine::Vec3 centre(0, 0, z + _settings.CircleSize * 0.5f);
        if (pattern.Type == DataTypes::GemsCirclePatternType::Circle)
            for (const Engine::Vec2& ring : pattern.Circles) {
                // The ring's x is its radius and y its number of gems: (1.5, 6) puts 6 gems 1.5
                // from the centre, 60 degrees apart. With a count of 0 the loop does not run, so
                // the division is not reached.
                const int count = static_cast<int>(ring.y);
                for (int j = 0; j < count; ++j) {
                    const float yaw = 360.0f / static_cast<float>(count) * static_cast<float>(j);
                    CreateGem(centre + Engine::FromEuler({0, yaw, 0}) * Engine::Vec3(0, 0, ring.x));
                }
            }
    }
    CreateCircle(z);
}

void BuildLevelController::CreateMob(LevelObjectType kind, Engine::Vec3 position, bool isRoadMob,
                                     float rotationY, Engine::Entity* parent, bool countsForHero)
{
    // The colour is relative: a kind of value 1 takes the current colour, 2 the next in the
    // shuffled order, and so on round. The same road thus changes colours after a painter.
    const auto current = std::find(_colors.begin(), _colors.end(), _currentColor) - _colors.begin();
    const ColorType color =
        Extensions::GetLooped(_colors, static_cast<int>(current) + static_cast<int>(kind) - 1);
    MobView& mob = _factory.Instantiate<MobView>(parent);
    mob.IsRoadMob = isRoadMob;
    Engine::Entity& entity = mob.GetEntity();
    entity.SetLocalPosition(position);
    entity.SetLocalRotation(Engine::FromEuler({0, rotationY, 0}));
    mob.Initialize(color, _colorUtil.GetColorValue(color));
    if (countsForHero && color == _currentColor) {
        const int32_t k = Engine::RoundToInt(entity.LocalPosition().z);
        // Two mobs of the current colour at z 12.1 and 11.8 both round to 12. The second insert
        // fails, so the pair raises the reach by 1.
        if (_engagedPositions.insert(k).second) {
            _maxHeroLevel += 1;
            _model.MaxMobsInLevel += 1;
        }
    }
}

} // namespace Game::Controllers::Gameplay
