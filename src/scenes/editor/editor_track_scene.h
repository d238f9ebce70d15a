#pragma once

#include "editor/data/editor_settings.h"
#include "engine/scene/entity.h"
#include "game/data/build_level_settings.h"

/// The editor's track in its scene: the level view in the world, the overlays on the top and front
/// views, and the templates of the segments, their overlays and the markers.
namespace GameScenes {

/// The height of a view's title bar, in canvas units: the view's picture and overlay lie below it.
inline constexpr float EditorViewTitleHeight = 34;

/// `world` holds the cameras; `views` the interface's view areas "Top" and "Front".
void BuildEditorTrack(Engine::Entity& world, Engine::Entity& interface, Engine::Entity& views);

/// The object templates of the track into the editor's settings.
void SetEditorTrackTemplates(LevelEditor::Data::EditorSettings& settings,
                             const Game::Configs::BuildLevelSettings& buildSettings);

} // namespace GameScenes
