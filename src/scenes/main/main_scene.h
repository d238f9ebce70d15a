#pragma once

#include "engine/scene/entity.h"

/// The game scene "Main": the world, the interface and the gameplay context that binds them.
namespace GameScenes {

inline constexpr const char* MainSceneName = "Main";

void BuildMainScene(Engine::Entity& root);

} // namespace GameScenes
