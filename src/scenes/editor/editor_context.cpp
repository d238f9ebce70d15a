/*
 * Wires up the level editor in two steps. InstallBindings prepares the level database and
 * registers factories, services, popups, views and controllers with the container; OnInitialized
 * then switches the run to editor mode and creates the single controllers. The order of the
 * controller bindings matters, because it decides who hears an event first.
 */
#include "scenes/editor/editor_context.h"

#include "editor/cameras/editor_camera_service.h"
#include "editor/cameras/editor_navigator.h"
#include "editor/controllers/editor_circle_controller.h"
#include "editor/controllers/editor_front_view_controller.h"
#include "editor/controllers/editor_lava_controller.h"
#include "editor/controllers/editor_level_controller.h"
#include "editor/controllers/editor_road_controller.h"
#include "editor/controllers/editor_track_controllers.h"
#include "editor/data/editor_model.h"
#include "editor/data/editor_settings.h"
#include "editor/panel/editor_panel_controller.h"
#include "editor/popups/editor_popup_controllers.h"
#include "editor/views/editor_canvas_view.h"
#include "editor/views/editor_front_view.h"
#include "editor/views/editor_level_view.h"
#include "editor/views/editor_markers.h"
#include "engine/core/log.h"
#include "game/data/game_flags.h"
#include "game/data/levels_data.h"
#include "game/world/lava/editor_lava_mesh_generator.h"
#include "scenes/editor/editor_levels_file.h"

namespace LevelEditor {

using namespace Controllers;
using namespace Views;

void EditorContext::InstallBindings()
{
    // The database is initialized before anything is bound, so whatever is resolved later finds it
    // prepared. Both it and the editor settings must already be obtainable from the container
    // here, since this method does not bind them.
    Container().GetInstance<Game::DataTypes::LevelsData>()->Initialize();
    const std::shared_ptr<Data::EditorSettings> settings = Container().GetInstance<Data::EditorSettings>();

    // Pooled objects.
    BindFactory(settings->CellButton, "SegmentButton");
    BindFactory(settings->MobTemplate, "Mob");
    BindFactory(settings->GemTemplate, "Gem");
    BindFactory(settings->KeyTemplate, "Key");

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
    BindFromHierarchy<EditorCanvasView>();
    BindFromHierarchy<EditorFrontView>();
    BindFromHierarchy<EditorLevelView>();

    // Single controllers, in the order in which they hear events
    BindController<EditorNavigatorController>();
    BindController<EditorPanelController>();
    BindController<EditorCanvasController>();
    BindController<EditorFrontViewController>();
    BindController<EditorLevelController>();
    BindController<EditorResolutionController>();
    BindController<EditorSimulationController>();
    // Being last, it reacts to a shared event after the other controllers of this group.
    BindController<EditorLevelsFileController>();

    // Made anew by their parents, each with its record: segments by the track, lava by its road.
    BindController<EditorCircleController>().AsMultiply();
    BindController<EditorLavaController>().AsMultiply();
    BindController<EditorRoadController>().AsMultiply();
}

void EditorContext::OnInitialized()
{
    // Set before the controllers are created, so code that runs during their creation already sees
    // editor mode. Nothing in this class sets it back.
    Game::DataTypes::GameFlags::IsLevelEditorMode() = true;
    CreateLazySingletonControllers();
    Engine::Log::Info("The level editor is ready");
}

} // namespace LevelEditor
