/*
 * Mixes place, turn and field of view separately; t is not clamped, so above 1 the place runs past
 * b.
 */
#include "engine/cameras/camera_shot.h"

namespace Engine {

CameraShot CameraShot::Blend(const CameraShot& a, const CameraShot& b, float t)
{
    return {.position = a.position + (b.position - a.position) * t,
            .rotation = Slerp(a.rotation, b.rotation, t),
            .fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
}

} // namespace Engine
