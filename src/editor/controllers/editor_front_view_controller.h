#pragma once

#include "editor/data/editor_model.h"
#include "editor/data/editor_settings.h"
#include "framework/essence/controller.h"

#include <vector>

namespace LevelEditor::Services {
class EditorCameraService;
}
namespace LevelEditor::Views {
class EditorFrontView;
}

namespace LevelEditor::Controllers {

/// Lays out the front view's MaxX × MaxY buttons for the tool and snap, and shows those that can be
/// drawn into.
class EditorFrontViewController : public Corvix::Essence::Controller {
public:
    EditorFrontViewController(Views::EditorFrontView& view, Data::EditorModel& model,
                              Data::EditorSettings& settings, Services::EditorCameraService& cameras);

    /// [x][y].
    const std::vector<std::vector<Components::EditorCellButton*>>& Buttons() const { return _buttons; }

private:
    void OnInitialized() override;
    void Refresh();

    Views::EditorFrontView& _view;
    Data::EditorModel& _model;
    Data::EditorSettings& _settings;
    Services::EditorCameraService& _cameras;
    std::vector<std::vector<Components::EditorCellButton*>> _buttons;
};

} // namespace LevelEditor::Controllers
