/*
 * Ties a graphic to its entity's rectangle, adding one if missing.
 */
#include "engine/canvas/graphic.h"

namespace Engine::Ui {

Graphic::Graphic(Entity& entity) : Component(entity), _rect(RectOf(entity)) {}

} // namespace Engine::Ui
