#pragma once

#include "editor/data/editor_model.h"
#include "editor/data/editor_records.h"
#include "editor/popups/editor_popup_views.h"
#include "framework/essence/controller.h"
#include "game/data/levels_data.h"

#include <functional>

/// The controllers of the editor's popups: each opens its popup on an editor event, and raises the
/// event that its OK or Create asks for.
namespace LevelEditor::Controllers {

/// Hides its popup on Cancel.
class EditorBasePopupController : public Corvix::Essence::Controller {
public:
    explicit EditorBasePopupController(Views::EditorBasePopupView& view);

protected:
    Views::EditorBasePopupView& _baseView;
};

/// OK starts a new, empty level.
class EditorNewLevelPopupController : public EditorBasePopupController {
public:
    explicit EditorNewLevelPopupController(Views::EditorNewLevelPopupView& view);
};

/// Chooses the type to save the level under, then saves it and runs what the request asked for after.
class EditorSaveLevelPopupController : public EditorBasePopupController {
public:
    EditorSaveLevelPopupController(Views::EditorSaveLevelPopupView& view, Data::EditorModel& model);

private:
    void OnTypeChanged(Game::Constants::LevelType type);
    void OnOk();

    Views::EditorSaveLevelPopupView& _view;
    Data::EditorModel& _model;
    /// Kept until the next request replaces it; empty for none.
    std::function<void()> _callback;
};

/// Lists the levels of a type; OK opens the one clicked last.
class EditorOpenLevelPopupController : public EditorBasePopupController {
public:
    EditorOpenLevelPopupController(Views::EditorOpenLevelPopupView& view, Data::EditorModel& model,
                                   Game::DataTypes::LevelsData& levels);

private:
    void ChooseType(Game::Constants::LevelType type);
    int32_t RebuildList();
    void OnOk();

    Views::EditorOpenLevelPopupView& _view;
    Data::EditorModel& _model;
    Game::DataTypes::LevelsData& _levels;
    /// The level clicked last, kept between showings.
    int32_t _levelNumber = 0;
    Game::Constants::LevelType _levelType = Game::Constants::LevelType::Regular;
};

/// Asks for confirmation and runs the request's action on OK.
class EditorDialogPopupController : public Corvix::Essence::Controller {
public:
    explicit EditorDialogPopupController(Views::EditorDialogPopupView& view);

private:
    Views::EditorDialogPopupView& _view;
    std::function<void()> _callback;
};

/// Asks what kind of segment to insert at a track position.
class EditorCreateSegmentPopupController : public Corvix::Essence::Controller {
public:
    explicit EditorCreateSegmentPopupController(Views::EditorCreateSegmentPopupView& view);

private:
    Views::EditorCreateSegmentPopupView& _view;
    int32_t _segmentIndex = 0;
    Data::EditorSegmentType _segmentType = Data::EditorSegmentType::Road;
};

} // namespace LevelEditor::Controllers
