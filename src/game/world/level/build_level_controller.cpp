#include "game/world/level/build_level_controller.h"

#include "engine/core/seeded_random.h"
#include "engine/math/numbers.h"
#include "engine/physics/physics.h"
#include "framework/extensions/list_extensions.h"
#include "game/data/layers.h"
#include "game/data/level_events.h"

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

const uint32_t BuildLevelController::RoadsLayerMask = Layers::Mask(Layers::Roads);

namespace {

bool IsSplit(RoadProfileType profile)
{
    return profile == RoadProfileType::LeftHalf || profile == RoadProfileType::LeftThird ||
           profile == RoadProfileType::RightHalf || profile == RoadProfileType::RightThird;
}

} // namespace

BuildLevelController::BuildLevelController(BossView& bossView, BigBossView& bigBossView,
                                           BigBossTargetView& bigBossTargetView,
                                           std::vector<PathSegmentView*>& pathSegments,
                                           Models::GameModel& model, Services::CharacterScaleUtil& scaleUtil,
                                           Services::ObjectsFactory& factory,
                                           Configs::BuildLevelSettings& settings,
                                           Configs::HeroSettings& heroSettings,
                                           Services::ColorUtil& colorUtil, DataTypes::LevelsData& levelsData)
    : _bossView(bossView), _bigBossView(bigBossView), _bigBossTargetView(bigBossTargetView),
      _pathSegments(pathSegments), _model(model), _scaleUtil(scaleUtil), _factory(factory),
      _settings(settings), _heroSettings(heroSettings), _colorUtil(colorUtil), _levelsData(levelsData)
{
    _levelsData.Initialize();
    _gridOffsetX = (_settings.GridCellsX - 1) * _settings.GridSizeX * 0.5f;
    _colors = {ColorType::First, ColorType::Second, ColorType::Third};
    AddListener(LevelEvents::Load, &BuildLevelController::OnLoadLevel);
}

void BuildLevelController::OnLoadLevel()
{
    ClearLevel();
    ApplyDifficulty();
    LoadLevel(_model.LevelType);
    DispatchEvent(LevelEvents::Loaded);
}

void BuildLevelController::ClearLevel()
{
    DispatchEvent(LevelEvents::Clear);
    _currentColor = ColorType::First;
    _maxHeroLevel = 0;
    Extensions::Shuffle(_colors);
    _engagedPositions.clear();
    _factory.Clear();
    _model.Clear();
    _pathSegments.clear();
    DispatchEvent(LevelEvents::Cleared);
}

void BuildLevelController::ApplyDifficulty()
{
    const auto& table = _levelsData.DifficultyTable();
    for (auto entry = table.rbegin(); entry != table.rend(); ++entry)
        if (entry->MinLevel() <= _model.Level + 1) {
            _bossLevelDelta = entry->BossLevelDelta();
            _model.HeroSpeed = entry->HeroSpeed();
            return;
        }
}

int BuildLevelController::GetLevelNumber() const
{
    return _model.Level;
}

void BuildLevelController::LoadLevel(LevelType type)
{
    const int number = GetLevelNumber();
    const int total = _levelsData.GetTotalLevels(type);
    const auto level = _levelsData.GetLevelData(number, type);
    _maxHeroLevel = 0;
    const bool replay = number >= total;
    if (replay)
        _levelsData.UpdateRoadIndices(number);

    float z = 0;
    _pathSegments.push_back(&_factory.Instantiate<StartCircleView>());
    if (_model.Level != 0)
        CreateRoadSegment(z, _settings.FirstSegmentScale, RoadProfileType::Flat, false);

    if (level) {
        const auto& segments = level->Segments;
        for (size_t i = 0; i < segments.size(); ++i) {
            if (i + 1 == segments.size())
                CreateKeySegment(z);
            switch (segments[i].Type()) {
            case LevelSegmentType::Road: CreateRoad(z, segments[i].Value(), replay); break;
            // Painters, walls, obstacles, rotating circles and gem circles have no objects in the game
            // yet; a fork builds nothing.
            default: break;
            }
        }
    }

    _model.HeroMaxLevel = std::max(_model.HeroMaxLevel, 1);
    _model.HeroTargetLevel = std::max(_model.HeroTargetLevel, 1);
    CreateRoadSegment(z, _settings.LastSegmentScale, RoadProfileType::Flat, false);
    const bool isBigBoss = type == LevelType::BigBoss;
    if (isBigBoss)
        _pathSegments.push_back(&_factory.Instantiate<BigArenaView>(z));
    else
        _pathSegments.push_back(&_factory.Instantiate<ArenaView>(z));
    _bossView.SetVisibility(type == LevelType::Regular);
    _bigBossView.SetVisibility(isBigBoss);
    _bigBossTargetView.SetVisibility(isBigBoss);
    if (isBigBoss)
        PlaceBigBoss(z);
    else
        PlaceBoss(z);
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

void BuildLevelController::CreateRoadSegment(float& z, float size, RoadProfileType profile, bool hasLava)
{
    const float length = _heroSettings.SpeedScale * size;
    RoadView& road = _factory.Instantiate<RoadView>(z);
    if (const DataTypes::RoadProfileData* data = _levelsData.GetRoadProfile(profile)) {
        const auto mesh = data->Mesh().Load();
        const auto collider = data->ColliderMesh().Load();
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
    z += _settings.CircleSize;
}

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
    if (!road)
        return;

    const float start = road->Type() == RoadType::Bonus && !road->HasLava ? 0 : _settings.RoadStartSize;
    const float end = road->Type() == RoadType::Bonus && !road->HasLava ? _settings.GemRushRoadEndSize
                                                                        : _settings.RoadEndSize;
    float maxZ = 0;
    for (const auto& object : road->Objects())
        maxZ = std::max(maxZ, object.GridPosition().z);

    const RoadProfileType profile = road->ProfileType();
    if (IsSplit(profile))
        CreateRoadSegment(z, _settings.BeforeSlideSegmentSize, RoadProfileType::Flat, false);
    const float segmentZ = z + start * _heroSettings.SpeedScale;
    CreateRoadSegment(z, start + _settings.GridSizeZ * maxZ + end, profile, road->HasLava);
    if (IsSplit(profile))
        CreateRoadSegment(z, _settings.AfterSlideSegmentSize, RoadProfileType::Flat, false);

    // Lava pits, gems and keys on the grid come with their own features.
    for (const auto& object : road->Objects()) {
        Engine::Vec3 position = GridToWorldPosition(object.GridPosition(), segmentZ);
        if (profile != RoadProfileType::Flat)
            position.y = RoadHeightAt(position);
        switch (object.Type()) {
        case LevelObjectType::MobA:
        case LevelObjectType::MobB:
        case LevelObjectType::MobC: CreateMob(object.Type(), position, true, -180, nullptr, true); break;
        default: break;
        }
    }
}

float BuildLevelController::RoadHeightAt(Engine::Vec3 position) const
{
    const auto distance = static_cast<float>(RaycastDistance);
    const Engine::Vec3 origin = position + Engine::Vec3(0, distance, 0);
    if (const auto hit = Engine::Physics::Raycast(origin, Engine::Vec3(0, -1, 0), distance, RoadsLayerMask))
        return distance - hit->distance;
    return 0;
}

void BuildLevelController::CreateKeySegment(float& z)
{
    // The key itself comes with the keys' feature; its road is laid now, so levels keep their length.
    CreateRoadSegment(z, _settings.KeySegmentSize, RoadProfileType::Flat, false);
}

void BuildLevelController::CreateMob(LevelObjectType kind, Engine::Vec3 position, bool isRoadMob,
                                     float rotationY, Engine::Entity* parent, bool countsForHero)
{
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
        if (_engagedPositions.insert(k).second) {
            _maxHeroLevel += 1;
            _model.MaxMobsInLevel += 1;
        }
    }
}

} // namespace Game::Controllers::Gameplay
