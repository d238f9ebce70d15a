/*
 * Writes the level database to disk after a confirmed save and reports problems in a dialog. The
 * popup's OK only raises a flag; the later LevelSaved event consumes it and triggers Write. The
 * same database check also runs once at start, so a bad database is announced before any editing.
 */
#include "scenes/editor/editor_levels_file.h"

#include "editor/data/editor_events.h"
#include "engine/core/log.h"
#include "game/data/levels_file.h"

namespace LevelEditor::Controllers {

using Data::EditorEvents;

EditorLevelsFileController::EditorLevelsFileController(Views::EditorSaveLevelPopupView& savePopup,
                                                       Game::DataTypes::LevelsData& levels,
                                                       Game::Configs::BuildLevelSettings& buildSettings,
                                                       Game::Configs::HeroSettings& heroSettings)
    : _levels(levels), _buildSettings(buildSettings), _heroSettings(heroSettings)
{
    // OK in the save popup saves the track in memory; the segments have all written theirs when the
    // save is announced, a frame later.
    savePopup.OkPressed.AddListener(this, [this] { _isConfirmed = true; });
    AddListener(EditorEvents::LevelSaved, [this] {
        // The exchange reads and clears the flag in one go, so one OK leads to one write, and a
        // LevelSaved without a preceding OK writes nothing.
        if (std::exchange(_isConfirmed, false))
            Write();
    });
}

std::string EditorLevelsFileController::FilePath()
{
    // An empty result means that there is nowhere to write, and Write then returns without a
    // message. A folder "data" would give "data/levels.json".
    return _assetsFolder.empty() ? std::string() : _assetsFolder + "/levels.json";
}

void EditorLevelsFileController::OnInitialized()
{
    const std::string warning = Game::LevelsWarning(_levels, _buildSettings, _heroSettings);
    if (!warning.empty())
        Tell("The game would refuse this level database. Mend it and save again:\n" + warning);
}

void EditorLevelsFileController::Write()
{
    if (FilePath().empty())
        return;
    const auto report = Game::WriteLevelsFile(_levels, FilePath(), _buildSettings, _heroSettings);
    // The error is tested first because it means that the file was left untouched, while a warning
    // alone comes with a file that was written.
    if (!report.Error.empty()) {
        Engine::Log::Error("The level database was not written, and the old file is as it was: {}",
                           report.Error);
        Tell("The level database was not written; the old file is as it was:\n" + report.Error);
    } else if (!report.Warning.empty()) {
        Engine::Log::Warning("Written, but the game would refuse it: {}", report.Warning);
        Tell("Saved, but the game would refuse this level database. Mend it and save again:\n" +
             report.Warning);
    } else {
        Engine::Log::Info("The level database is written to {}.", FilePath());
    }
}

void EditorLevelsFileController::Tell(const std::string& message)
{
    DispatchEvent(EditorEvents::ShowDialog, Data::EditorDialogData{message, {}});
}

} // namespace LevelEditor::Controllers
