/*
 * Writes the level database out as JSON text and reports what the game would refuse in it.
 * WriteLevelsFile builds the text with LevelsFileText, writes it, and only then asks
 * LevelsWarning, so a refused database still reaches the disk. The database is passed as const
 * throughout.
 */
#include "game/data/levels_file.h"

#include "engine/core/files.h"
#include "engine/storage/json.h"
#include "game/data/level_checks.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

using namespace DataTypes;

std::string LevelsFileText(const LevelsData& levels)
{
    // A copy whose levels are numbered by position and whose roads are in order of id (unique in a
    // loaded database); the database itself is left as it is.
    LevelsData file;
    file._difficultyData = levels._difficultyData;
    file._roadProfiles = levels._roadProfiles;
    for (size_t i = 0; i < levels._levels.size(); ++i) {
        // Levels are copied in full because their Id is rewritten; setting it through the shared
        // pointer would change the loaded database.
        auto level = std::make_shared<LevelData>(levels._levels[i] ? *levels._levels[i] : LevelData{});
        level->Id = static_cast<int>(i);
        file._levels.push_back(std::move(level));
    }
    // Only the order of the roads changes, so sharing the pointers is enough. A null becomes a
    // default road, which lets the sort dereference every entry.
    for (const auto& road : levels._roads)
        file._roads.push_back(road ? road : std::make_shared<RoadData>());
    std::sort(file._roads.begin(), file._roads.end(),
              [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
    return Engine::Json::Write(file, Engine::Json::Form::Asset) + "\n";
}

std::string LevelsWarning(const LevelsData& levels, const Configs::BuildLevelSettings& settings,
                          const Configs::HeroSettings& heroSettings)
{
    try {
        ValidateLevels(levels, settings, heroSettings);
    } catch (const Engine::FileError& error) {
        return error.what();
    }
    // HasRoadData reads the id look-up, so a road that is in _roads but was never registered is
    // reported too. The first problem found ends the search.
    for (size_t i = 0; i < levels._levels.size(); ++i) {
        if (!levels._levels[i])
            continue;
        const auto& segments = levels._levels[i]->Segments;
        for (size_t j = 0; j < segments.size(); ++j)
            if (segments[j].Type() == LevelSegmentType::Road && !levels.HasRoadData(segments[j].Value()))
                return "levels.json: _levels[" + std::to_string(i) + "].Segments[" + std::to_string(j) +
                       "]: there is no road " + std::to_string(segments[j].Value());
    }
    return {};
}

LevelsFileReport WriteLevelsFile(const LevelsData& levels, const std::string& path,
                                 const Configs::BuildLevelSettings& settings,
                                 const Configs::HeroSettings& heroSettings)
{
    LevelsFileReport report;
    try {
        Engine::Files::Write(path, LevelsFileText(levels));
    } catch (const Engine::FileError& error) {
        // Warning stays empty on this path, so it says something about the database only when
        // Error is empty.
        report.Error = error.what();
        return report;
    }
    report.Warning = LevelsWarning(levels, settings, heroSettings);
    return report;
}

} // namespace Game
