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

    /// Where the database is kept: "levels.json" among the assets.
    static std::string FilePath();

private:
    void OnInitialized() override;
    void Write();
    void Tell(const std::string& message);

    Game::DataTypes::LevelsData& _levels;
    Game::Configs::BuildLevelSettings& _buildSettings;
    Game::Configs::HeroSettings& _heroSettings;
    bool _isConfirmed = false;
};

} // namespace LevelEditor::Controllers
