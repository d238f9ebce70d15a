#pragma once

#include "engine/scene/entity.h"

/// The level editor's scene "Editor": the four cameras over the track, the framed and titled views,
/// the toolbar, the popups, and the editor context that binds them. A landscape desktop screen, laid
/// out for 1920×1080.
namespace GameScenes {

inline constexpr const char* EditorSceneName = "Editor";

void BuildEditorScene(Engine::Entity& root);

} // namespace GameScenes
