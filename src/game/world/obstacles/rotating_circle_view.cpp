/*
 * Turns the disc by setting its local yaw outright, so repeated calls do not add up.
 */
#include "game/world/obstacles/rotating_circle_view.h"

#include "framework/extensions/transform_extensions.h"

namespace Game::Views::Gameplay {

void RotatingCircleView::SetRotation(float yaw)
{
    Corvix::Extensions::SetLocalRotationY(_circleTransform, yaw);
}

} // namespace Game::Views::Gameplay
