#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/scene/component.h"

#include <functional>

namespace Game::Views::Canvas {

/// Fades the group from alpha 0 to 1 over seconds of game time on the persistent game manager, so the
/// fade goes on whatever becomes of the view's own routines; then makes it interactable and calls
/// shown, unless the owner has gone by then. Without a game manager it is all done at once.
void FadeInOnGameManager(Engine::Component& owner, Engine::Ui::CanvasGroup& group, float seconds,
                         std::function<void()> shown = nullptr);

} // namespace Game::Views::Canvas
