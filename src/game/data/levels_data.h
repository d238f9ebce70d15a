#pragma once

#include "game/data/level_records.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

/// The level database, "levels.json" in the assets: every authored level, road and road profile, and
/// the difficulty table. Past the authored regular levels it replays those from the fourth on, in an
/// order shuffled once with a fixed seed, and in a replay swaps each typed road for the next long road
/// of its type, so a replayed level looks new yet is the same on every machine and every restart.
/// The game and the level editor share the one loaded object; the editor changes it in memory only.
///
///     auto levels = Engine::Resources::Load<LevelsData>("levels");
///     levels->Initialize();
///     auto level = levels->GetLevelData(model.Level, LevelType::Regular);
namespace Game::DataTypes {

class LevelsData {
public:
    static constexpr int RandomizeFromLevel = 3;
    static constexpr int MinStepsForRandomizer = 5;

    /// Reads and checks "<name>.json" in the assets. Throws Engine::FileError naming the file and field.
    static std::shared_ptr<LevelsData> LoadResource(const std::string& name);

    /// Rebuilds every look-up from the authored lists, and so starts every bundle at 0 again. Throws
    /// std::invalid_argument, naming the field, for a road id or a profile type given twice.
    void Initialize();

    const std::vector<DifficultyData>& DifficultyTable() const { return _difficultyData; }

    /// Regular and BigBoss count the regular levels; 0 for a value outside the enumeration.
    int GetTotalLevels(Constants::LevelType type) const;
    /// Null where the database has no such level.
    std::shared_ptr<LevelData> GetLevelData(int number, Constants::LevelType type) const;
    /// How many times the replay order has come round for this number: 0 among the authored levels.
    int GetRegularLevelIteration(int number) const;

    const RoadProfileData* GetRoadProfile(RoadProfileType type) const;
    bool HasRoadData(int id) const;
    /// Throws std::out_of_range for an id that is not there.
    const std::shared_ptr<RoadData>& GetRoadData(int id) const;
    /// The road itself when it is of type Unknown, otherwise the next road of its type's bundle; null
    /// when that bundle is empty.
    std::shared_ptr<RoadData> GetRandomRoadData(int id);
    std::shared_ptr<RoadData> GetRandomRoadData(RoadType type);

    /// Set the bundles' positions before a replayed level of this number is built.
    void UpdateRoadIndices(int number);
    void UpdateGemRushRoadIndices(int number);

    /// For the level editor. Null for a value outside the enumeration.
    std::shared_ptr<LevelData> CreateNewLevel(Constants::LevelType type);
    /// The type's level at exactly this number; throws std::out_of_range outside the list.
    const std::shared_ptr<LevelData>& GetEditorLevelData(int number, Constants::LevelType type) const;
    std::shared_ptr<RoadData> CreateRoadData();
    void RegisterRoadData(std::shared_ptr<RoadData> road);

    /// The authored lists, as the file holds them.
    std::vector<DifficultyData> _difficultyData;
    std::vector<std::shared_ptr<LevelData>> _levels;
    std::vector<RoadProfileData> _roadProfiles;
    std::vector<std::shared_ptr<RoadData>> _roads;

    RECORD_FIELDS(_difficultyData, _levels, _roadProfiles, _roads)

private:
    void InitLevels();
    void InitRoads();
    void InitProfiles();
    /// The list that holds levels of this type (the regular one for BigBoss); null outside the enumeration.
    std::vector<std::shared_ptr<LevelData>>* ListOf(Constants::LevelType type);
    const std::vector<std::shared_ptr<LevelData>>* ListOf(Constants::LevelType type) const;

    std::map<int, std::shared_ptr<RoadData>> _roadsById;
    std::map<RoadProfileType, RoadProfileData> _roadProfileDataByType;
    std::map<RoadType, RoadsBundle> _roadsBundleByType;
    int _lastRoadId = 0;
    std::vector<std::shared_ptr<LevelData>> _regularLevels;
    std::vector<std::shared_ptr<LevelData>> _gemRushLevels;
    std::vector<std::shared_ptr<LevelData>> _creativeLevels;
    std::vector<std::shared_ptr<LevelData>> _shuffledRegularLevels;
};

} // namespace Game::DataTypes
