#pragma once

#include "editor/data/editor_model.h"
#include "editor/panel/editor_panel_view.h"
#include "framework/essence/controller.h"

/// The toolbar and the editor's keyboard shortcuts: chooses the tool, the mob colour and the snap
/// steps in the model, and raises the editor's events for New, Open, Save and Play. The tool that a
/// click on the toolbar chose last is kept under LastToolKey and chosen again at the next start.
namespace LevelEditor::Controllers {

/// The preferences key of the tool last clicked on the toolbar, as its EditorTool value; Mob when absent.
inline constexpr const char* LastToolKey = "LastToolIndex";

class EditorPanelController : public Corvix::Essence::Controller {
public:
    EditorPanelController(Views::EditorPanelView& view, Data::EditorModel& model);

    /// The tool in the model and on the toolbar, announced; the stored tool stays as it is.
    void SelectTool(Data::EditorTool tool);
    void SelectColor(Game::Constants::ColorType color);

protected:
    void OnInitialized() override;
    /// The shortcuts: at most one acts a frame.
    void OnUpdate(float deltaTime) override;

private:
    void OnToolClicked(int32_t tool);
    void OnSnapX();
    void OnSnapZ();
    void UpdateSnap();
    void ShowLevelNumber();
    void OnSpace();

    Views::EditorPanelView& _view;
    Data::EditorModel& _model;
    /// A left Control or Command key is held.
    bool _cmdPressed = false;
};

} // namespace LevelEditor::Controllers
