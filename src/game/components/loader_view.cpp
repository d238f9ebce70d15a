/*
 * Turns the spinner about z by its speed times the unscaled frame time: at -25, a 0.02 s frame
 * turns it by -0.5 degrees.
 */
#include "game/components/loader_view.h"

#include "engine/core/time.h"
#include "engine/scene/entity.h"

namespace Game::Components {

void LoaderView::Update()
{
    _spinner.GetEntity().Rotate({0, 0, _rotationSpeed * Engine::Time::UnscaledDeltaTime()});
}

} // namespace Game::Components
