#pragma once

#include "engine/scene/entity.h"

/// The first scene: the title, the progress bar of the downloads, and the retry window.
namespace GameScenes {

inline constexpr const char* LoaderSceneName = "Loader";

void BuildLoaderScene(Engine::Entity& root);

} // namespace GameScenes
