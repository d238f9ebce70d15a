/*
 * Turns the authored lists into look-ups by id, type and level number, and serves levels and roads
 * from them. LoadResource reads the file, has Initialize rebuild the look-ups, then checks the
 * road ids that segments name. One level object is shared by _levels, its type's list and the
 * replay order, so an edit through one shows in the others. Each road bundle keeps a running Index
 * that GetNextRoad advances and the two Update methods reset, so the roads handed out depend on
 * the calls made before.
 */
#include "game/data/levels_data.h"

#include "engine/core/enum_name.h"
#include "engine/core/files.h"
#include "engine/math/numbers.h"
#include "engine/storage/json.h"
#include "framework/extensions/list_extensions.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Game::DataTypes {

using Constants::LevelType;
using Corvix::Basics::Extensions::GetLooped;
using Corvix::Basics::Extensions::Shuffle;

namespace {

// Orders both the replayed levels and the roads in every bundle, so another value changes what
// players past the authored levels meet.
constexpr int ReplaySeed = 1;

/// Every segment's road must be in the database: a level that names a missing road could never be built.
void CheckRoadsOfSegments(const LevelsData& levels)
{
    for (size_t i = 0; i < levels._levels.size(); ++i) {
        const auto& segments = levels._levels[i]->Segments;
        for (size_t j = 0; j < segments.size(); ++j)
            if (segments[j].Type() == LevelSegmentType::Road && !levels.HasRoadData(segments[j].Value()))
                throw std::invalid_argument(fmt::format(
                    "_levels[{}].Segments[{}]._value: there is no road {}", i, j, segments[j].Value()));
    }
}

} // namespace

std::shared_ptr<RoadData> RoadsBundle::GetNextRoad()
{
    if (_roads.empty())
        return nullptr;
    // Index is not cut back to the list's size: with 3 roads, Index 4 gives the second one.
    auto road = GetLooped(_roads, Index);
    // Wraps on purpose past the largest int; a looped look-up takes any index.
    Index = static_cast<int>(static_cast<uint32_t>(Index) + 1u);
    return road;
}

std::shared_ptr<LevelsData> LevelsData::LoadResource(const std::string& name)
{
    const std::string path = Engine::Resources::FilePath(name + ".json");
    auto levels = std::make_shared<LevelsData>(Engine::Json::ReadFile<LevelsData>(path));
    // The road check needs the id look-up that Initialize fills and levels that are not null, so
    // it comes second. ReadFile stays outside the try: its errors pass on as they are, while those
    // thrown here gain the path.
    try {
        levels->Initialize();
        CheckRoadsOfSegments(*levels);
    } catch (const std::invalid_argument& error) {
        throw Engine::FileError(path, error.what());
    }
    return levels;
}

void LevelsData::Initialize()
{
    InitLevels();
    InitRoads();
    InitProfiles();
}

void LevelsData::InitLevels()
{
    _regularLevels.clear();
    _gemRushLevels.clear();
    _creativeLevels.clear();
    for (size_t i = 0; i < _levels.size(); ++i) {
        // A null entry becomes a default level in its own slot, so later code may dereference
        // every entry and no position shifts.
        if (!_levels[i])
            _levels[i] = std::make_shared<LevelData>();
        // ListOf answers with the regular list for BigBoss too; without the second test, boss
        // levels would be counted among the regular ones.
        if (auto* list = ListOf(_levels[i]->Type); list && _levels[i]->Type != LevelType::BigBoss)
            list->push_back(_levels[i]);
    }
    _shuffledRegularLevels.clear();
    // Keeps begin() + RandomizeFromLevel inside the list: 10 regular levels leave 7 to replay, 3
    // or fewer leave none.
    if (std::ssize(_regularLevels) > RandomizeFromLevel)
        _shuffledRegularLevels.assign(_regularLevels.begin() + RandomizeFromLevel, _regularLevels.end());
    Shuffle(_shuffledRegularLevels, ReplaySeed);
    // Id is the position among the levels of all types, not the number within one type.
    for (size_t i = 0; i < _levels.size(); ++i)
        _levels[i]->Id = static_cast<int>(i);
}

void LevelsData::InitRoads()
{
    _roadsById.clear();
    _lastRoadId = 0;
    std::vector<std::shared_ptr<RoadData>> longRoads;
    for (size_t i = 0; i < _roads.size(); ++i) {
        if (!_roads[i])
            _roads[i] = std::make_shared<RoadData>();
        const auto& road = _roads[i];
        if (!_roadsById.emplace(road->Id(), road).second)
            throw std::invalid_argument(
                fmt::format("_roads[{}]._id: the id {} is given twice", i, road->Id()));
        // One past the highest id, ready for CreateRoadData: ids 0, 7 and 3 end with 8. At
        // INT32_MAX it stays put, since adding one would overflow.
        if (road->Id() >= _lastRoadId)
            _lastRoadId = road->Id() == INT32_MAX ? INT32_MAX : road->Id() + 1;
        if (road->Steps >= MinStepsForRandomizer)
            longRoads.push_back(road);
    }
    Shuffle(longRoads, ReplaySeed);
    _roadsBundleByType.clear();
    // A type with no fitting road still gets an empty bundle, because the Update methods use at(),
    // which throws for a missing key. A type numbered after Creative would get none.
    for (int value = 0; value <= static_cast<int>(RoadType::Creative); ++value) {
        const auto type = static_cast<RoadType>(value);
        std::vector<std::shared_ptr<RoadData>> roads;
        for (const auto& road : longRoads)
            if (road->Type() == type && !(type == RoadType::Bonus && road->HasLava))
                roads.push_back(road);
        _roadsBundleByType.emplace(type, RoadsBundle(std::move(roads)));
    }
}

void LevelsData::InitProfiles()
{
    // The map holds copies: an edit to _roadProfiles reaches GetRoadProfile only after the next
    // Initialize, which also ends the life of pointers handed out earlier.
    _roadProfileDataByType.clear();
    for (size_t i = 0; i < _roadProfiles.size(); ++i)
        if (!_roadProfileDataByType.emplace(_roadProfiles[i].Type(), _roadProfiles[i]).second)
            throw std::invalid_argument(fmt::format("_roadProfiles[{}]._type: the profile {} is given twice",
                                                    i, Engine::EnumName(_roadProfiles[i].Type())));
}

std::vector<std::shared_ptr<LevelData>>* LevelsData::ListOf(LevelType type)
{
    // Removes only the const that as_const added; the object is not const here, so callers may
    // write through the result.
    return const_cast<std::vector<std::shared_ptr<LevelData>>*>(std::as_const(*this).ListOf(type));
}

const std::vector<std::shared_ptr<LevelData>>* LevelsData::ListOf(LevelType type) const
{
    switch (type) {
    case LevelType::Regular:
    case LevelType::BigBoss: return &_regularLevels;
    case LevelType::GemRush: return &_gemRushLevels;
    case LevelType::Creative: return &_creativeLevels;
    }
    // An enum can hold a number outside its named values, so callers test for this null.
    return nullptr;
}

int LevelsData::GetTotalLevels(LevelType type) const
{
    const auto* list = ListOf(type);
    return list ? static_cast<int>(list->size()) : 0;
}

std::shared_ptr<LevelData> LevelsData::GetLevelData(int number, LevelType type) const
{
    const auto* list = ListOf(type);
    if (!list)
        return nullptr;
    // The number itself is looped over the shorter shuffled list: with 10 regular levels and 7 to
    // replay, number 10 gives index 3 and number 14 index 0.
    if (type == LevelType::Regular && number >= std::ssize(_regularLevels))
        return GetLooped(_shuffledRegularLevels, number);
    return GetLooped(*list, number);
}

int LevelsData::GetRegularLevelIteration(int number) const
{
    const auto replays = static_cast<int>(_shuffledRegularLevels.size());
    // With no level to replay, the order never comes round.
    if (number < std::ssize(_regularLevels) || replays == 0)
        return 0;
    // Steps up where GetLevelData's index returns to 0. With 10 regular levels and 7 to replay,
    // number 10 gives floor(3 / 7) + 1 = 1, and 14 gives floor(7 / 7) + 1 = 2.
    const float wraps = static_cast<float>(number - replays) / static_cast<float>(replays);
    return Engine::FloorToInt(wraps) + 1;
}

const RoadProfileData* LevelsData::GetRoadProfile(RoadProfileType type) const
{
    const auto found = _roadProfileDataByType.find(type);
    return found != _roadProfileDataByType.end() ? &found->second : nullptr;
}

bool LevelsData::HasRoadData(int id) const
{
    return _roadsById.contains(id);
}

const std::shared_ptr<RoadData>& LevelsData::GetRoadData(int id) const
{
    const auto found = _roadsById.find(id);
    if (found == _roadsById.end())
        throw std::out_of_range(fmt::format("There is no road {} in the level database.", id));
    return found->second;
}

std::shared_ptr<RoadData> LevelsData::GetRandomRoadData(int id)
{
    const auto& road = GetRoadData(id);
    return road->Type() == RoadType::Unknown ? road : GetRandomRoadData(road->Type());
}

std::shared_ptr<RoadData> LevelsData::GetRandomRoadData(RoadType type)
{
    const auto found = _roadsBundleByType.find(type);
    return found != _roadsBundleByType.end() ? found->second.GetNextRoad() : nullptr;
}

void LevelsData::UpdateRoadIndices(int number)
{
    const auto replays = static_cast<int>(_shuffledRegularLevels.size());
    // With nothing to replay there is no replayed level to place the bundles for.
    if (replays == 0)
        return;
    // With 10 regular levels, 7 to replay and number 19, past is 9, rounds 1 and rest 2. As rest
    // stays below replays, the walk over the levels is shorter than one pass, however large the
    // number.
    const int64_t past = int64_t{number} - std::ssize(_regularLevels);
    const auto rounds = static_cast<int>(past / replays);
    const auto rest = static_cast<int>(past - int64_t{rounds} * replays);
    for (auto& [type, bundle] : _roadsBundleByType)
        bundle.Index = rounds;
    for (int i = 0; i < rest; ++i)
        for (const auto& segment : GetLooped(_shuffledRegularLevels, i)->Segments)
            if (segment.Type() == LevelSegmentType::Road)
                if (const auto found = _roadsById.find(segment.Value()); found != _roadsById.end())
                    ++_roadsBundleByType.at(found->second->Type()).Index;
}

void LevelsData::UpdateGemRushRoadIndices(int number)
{
    auto& bundle = _roadsBundleByType.at(RoadType::GemRush);
    bundle.Index = 0;
    const auto levels = static_cast<int>(_gemRushLevels.size());
    // With no gem-rush level there are no roads to count, however large the number.
    if (levels == 0)
        return;
    // With 3 gem-rush levels, number 8 walks 8 % 3 = 2 of them; at number 9 the bundle is back at
    // 0.
    for (int i = 0; i < number % levels; ++i)
        for (const auto& segment : GetLooped(_gemRushLevels, i)->Segments)
            if (segment.Type() == LevelSegmentType::Road)
                ++bundle.Index;
}

std::shared_ptr<LevelData> LevelsData::CreateNewLevel(LevelType type)
{
    auto* list = ListOf(type);
    if (!list)
        return nullptr;
    auto level = std::make_shared<LevelData>();
    level->Type = type;
    list->push_back(level);
    // Neither the Id nor the replay order takes in the new level before Initialize runs again.
    _levels.push_back(level);
    return level;
}

const std::shared_ptr<LevelData>& LevelsData::GetEditorLevelData(int number, LevelType type) const
{
    const auto* list = ListOf(type);
    if (!list || number < 0 || number >= std::ssize(*list))
        throw std::out_of_range(
            fmt::format("There is no {} level {} in the level database.", Engine::EnumName(type), number));
    // This reference points into the list, whose storage may move when CreateNewLevel adds to it;
    // copy the pointer to keep it longer.
    return (*list)[static_cast<size_t>(number)];
}

std::shared_ptr<RoadData> LevelsData::CreateRoadData()
{
    auto road = std::make_shared<RoadData>(_lastRoadId);
    _lastRoadId = _lastRoadId == INT32_MAX ? INT32_MAX : _lastRoadId + 1;
    _roads.push_back(road);
    RegisterRoadData(road);
    return road;
}

void LevelsData::RegisterRoadData(std::shared_ptr<RoadData> road)
{
    // An id already registered keeps its first road. std::move is only a cast, so Id() is still
    // read through a pointer that holds the road.
    _roadsById.emplace(road->Id(), std::move(road));
}

} // namespace Game::DataTypes
