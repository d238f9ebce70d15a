#pragma once

#include "editor/data/editor_model.h"
#include "editor/data/editor_records.h"
#include "editor/data/editor_settings.h"
#include "framework/essence/controller.h"
#include "game/data/levels_data.h"

#include <memory>

namespace LevelEditor::Views {
class EditorLevelView;
}

namespace LevelEditor::Controllers {

/// The track: opens a level of the database or makes an empty one, inserts segments, lays them out
/// along z, opens the next and previous level with ] and [, and saves the track into the database.
/// Its children are the segments, in track order.
class EditorLevelController : public Corvix::Essence::Controller {
public:
    EditorLevelController(Views::EditorLevelView& view, Data::EditorModel& model,
                          Game::DataTypes::LevelsData& levels, Data::EditorSettings& settings);

    void OpenLevel(int number, Game::Constants::LevelType type);

private:
    void OnInitialized() override;
    void OnUpdate(float deltaTime) override;
    void OnNewLevel();
    void OnLoadLevel(const Data::EditorLevelData& level);
    void OnCreateSegment(const Data::EditorCreateSegmentData& segment);
    void OnSaveLevel();
    void BuildEmptyTrack();
    void StepLevel(int delta);
    void UpdageLevelSize(bool isSegmentsChanged);

    Views::EditorLevelView& _view;
    Data::EditorModel& _model;
    Game::DataTypes::LevelsData& _levels;
    Data::EditorSettings& _settings;
    /// The level the track came from, to tell a save under another type's list; none for a new level.
    std::weak_ptr<Game::DataTypes::LevelData> _opened;
};

} // namespace LevelEditor::Controllers
