// The level database as a designer, a merge or a damaged install may leave it: read and checked as
// start-up reads and checks it, and where it is taken, every level that the game or a replay can ask
// for is looked up with its roads as the builder looks them up, and the editor's written text of it
// reads back to the same text.

#include "engine/app/application.h"
#include "engine/core/files.h"
#include "engine/storage/json.h"
#include "fuzz_input.h"
#include "game/data/build_level_settings.h"
#include "game/data/hero_settings.h"
#include "game/data/level_checks.h"
#include "game/data/levels_data.h"
#include "game/data/levels_file.h"
#include "support/folders.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

using namespace Game;
using Constants::LevelType;
using DataTypes::LevelsData;
using DataTypes::LevelSegmentType;

namespace {

/// A folder of assets that holds the shipped settings and the database under test.
const std::string& AssetsUnderTest()
{
    static const Testing::TemporaryFolder folder;
    static const bool isMade = [] {
        std::filesystem::create_directory_symlink(Testing::AssetsFolder() + "/settings", folder / "settings");
        return true;
    }();
    (void)isMade;
    return folder.Path();
}

void LookUpEveryLevel(LevelsData& levels)
{
    for (const LevelType type : {LevelType::Regular, LevelType::GemRush, LevelType::Creative}) {
        // The authored levels and three rounds of their replays.
        const int count = levels.GetTotalLevels(type) * 4 + 2;
        for (int number = 0; number < count; ++number) {
            if (type == LevelType::GemRush)
                levels.UpdateGemRushRoadIndices(number);
            else
                levels.UpdateRoadIndices(number);
            const auto level = levels.GetLevelData(number, type);
            if (!level)
                continue;
            for (const auto& segment : level->Segments)
                if (segment.Type() == LevelSegmentType::Road && levels.HasRoadData(segment.Value()))
                    if (const auto road = levels.GetRandomRoadData(segment.Value()))
                        Fuzz::Require(levels.GetRoadProfile(road->ProfileType()) != nullptr);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Engine::Application application({.assetsFolder = AssetsUnderTest()});
    static const auto settings = Configs::LoadSettings<Configs::BuildLevelSettings>();
    static const auto hero = Configs::LoadSettings<Configs::HeroSettings>();
    Engine::Files::Write(AssetsUnderTest() + "/levels.json",
                         std::string_view(reinterpret_cast<const char*>(data), size));

    std::shared_ptr<LevelsData> levels;
    try {
        levels = LevelsData::LoadResource("levels");
        ValidateLevels(*levels, *settings, *hero);
    } catch (const Engine::FileError&) {
        return 0;
    }
    LookUpEveryLevel(*levels);

    // Written as the editor writes it, it reads back to the same text.
    const std::string text = LevelsFileText(*levels);
    Engine::Files::Write(AssetsUnderTest() + "/levels.json", text);
    const auto again = LevelsData::LoadResource("levels");
    Fuzz::Require(LevelsFileText(*again) == text);
    return 0;
}
