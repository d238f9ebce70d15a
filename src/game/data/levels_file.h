#pragma once

#include "game/data/build_level_settings.h"
#include "game/data/hero_settings.h"
#include "game/data/levels_data.h"

#include <string>

/// Keeping the level database in its file, as the level editor does after a save: the text is laid
/// out the same way every time, so saving an unchanged level changes no byte, and the file is replaced
/// in one step, so a failed write leaves the old one whole.
///
///     const auto report = Game::WriteLevelsFile(levels, Engine::Resources::FilePath("levels.json"),
///                                               settings, heroSettings);
///     if (!report.Error.empty()) ... // show it; nothing was written
namespace Game {

/// The file's text: the levels in their list order, each with its position as Id; the roads by id;
/// the profiles and the difficulty table as they stand; a line break at the end.
std::string LevelsFileText(const DataTypes::LevelsData& levels);

/// Why the game would refuse the database with these settings, naming what to mend; empty when it
/// would take it.
std::string LevelsWarning(const DataTypes::LevelsData& levels, const Configs::BuildLevelSettings& settings,
                          const Configs::HeroSettings& heroSettings);

struct LevelsFileReport {
    /// Why nothing was written; empty when the file now holds the database.
    std::string Error;
    /// What the game would refuse in what was written (see LevelsWarning); a refused database is
    /// still written, so that no work is lost.
    std::string Warning;
};

LevelsFileReport WriteLevelsFile(const DataTypes::LevelsData& levels, const std::string& path,
                                 const Configs::BuildLevelSettings& settings,
                                 const Configs::HeroSettings& heroSettings);

} // namespace Game
