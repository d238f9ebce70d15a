#pragma once

#include "editor/popups/editor_popup_views.h"
#include "framework/essence/controller.h"
#include "game/data/build_level_settings.h"
#include "game/data/hero_settings.h"
#include "game/data/levels_data.h"

#include <string>

namespace LevelEditor::Controllers {

/// Keeps the level database in the assets folder's "levels.json": written once a save that the designer
/// confirmed in the save popup is done, and never for a play-test's own save. A write that fails, and a
/// database the game would refuse, are shown to the designer; the latter is written all the same, and
/// is also pointed out when the editor opens it.
class EditorLevelsFileController : public Corvix::Essence::Controller {
public:
    EditorLevelsFileController(Views::EditorSaveLevelPopupView& savePopup,
                               Game::DataTypes::LevelsData& levels,
                               Game::Configs::BuildLevelSettings& buildSettings,
                               Game::Configs::HeroSettings& heroSettings);

    /// The authoring tool keeps the database in this assets folder; until it is given, as in tests of
    /// the editor scene, confirmed saves stay in memory.
    static void KeepFileIn(std::string assetsFolder) { _assetsFolder = std::move(assetsFolder); }
    /// "levels.json" in that folder; empty when none was given.
    static std::string FilePath();

private:
    void OnInitialized() override;
    void Write();
    void Tell(const std::string& message);

    Game::DataTypes::LevelsData& _levels;
    Game::Configs::BuildLevelSettings& _buildSettings;
    Game::Configs::HeroSettings& _heroSettings;
    bool _isConfirmed = false;

    static inline std::string _assetsFolder;
};

} // namespace LevelEditor::Controllers
