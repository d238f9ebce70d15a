#include "scenes/editor/editor_context.h"

#include "editor/cameras/editor_camera_service.h"
#include "editor/cameras/editor_navigator.h"
#include "editor/data/editor_model.h"
#include "editor/data/editor_settings.h"
#include "editor/panel/editor_panel_controller.h"
#include "editor/popups/editor_popup_controllers.h"
#include "game/data/game_flags.h"
#include "game/data/levels_data.h"
#include "game/world/lava/editor_lava_mesh_generator.h"

namespace LevelEditor {

using namespace Controllers;
using namespace Views;

void EditorContext::InstallBindings()
{
    Container().GetInstance<Game::DataTypes::LevelsData>()->Initialize();
    const std::shared_ptr<Data::EditorSettings> settings = Container().GetInstance<Data::EditorSettings>();

    // Pooled objects. Key markers are drawn by the grid itself and need no pool.
    BindFactory(settings->CellButton, "SegmentButton");

    // Services
    Bind<Data::EditorModel>();
    Bind<Services::EditorCameraService>();
    Bind<Game::Services::EditorLavaMeshGenerator>();

    // Popups
    BindFromHierarchy<EditorCreateSegmentPopupView>();
    BindFromHierarchy<EditorDialogPopupView>();
    BindFromHierarchy<EditorNewLevelPopupView>();
    BindFromHierarchy<EditorOpenLevelPopupView>();
    BindFromHierarchy<EditorSaveLevelPopupView>();
    BindController<EditorCreateSegmentPopupController>();
    BindController<EditorDialogPopupController>();
    BindController<EditorNewLevelPopupController>();
    BindController<EditorOpenLevelPopupController>();
    BindController<EditorSaveLevelPopupController>();

    // Views of the scene
    BindFromHierarchy<EditorCameraView>();
    BindFromHierarchy<EditorNavigatorView>();
    BindFromHierarchy<EditorPanelView>();
    BindFromHierarchy<EditorTopView>();

    // Single controllers, in the order in which they hear events
    BindController<EditorNavigatorController>();
    BindController<EditorPanelController>();
}

void EditorContext::OnInitialized()
{
    Game::DataTypes::GameFlags::IsLevelEditorMode() = true;
    CreateLazySingletonControllers();
}

} // namespace LevelEditor
