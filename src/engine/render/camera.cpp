/*
 * Turns a camera's settings and its entity's pose into matrices and converts points between world
 * and screen. Both conversions start from PixelRect, so they follow the viewport and the target
 * texture. Running cameras are kept in the SceneLists of the current run, which Main searches.
 */
#include "engine/render/camera.h"

#include "engine/core/device.h"
#include "engine/core/per_run.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_lists.h"
#include "engine/scene/entity.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace Engine {

SceneLists& SceneLists::Get()
{
    return PerRun<SceneLists>();
}

Rect Camera::PixelRect() const
{
    const Vec2 screen = targetTexture ? targetTexture->Size() : Device::Get().screenSize;
    const Vec2 min = glm::clamp(viewport.min, Vec2(0), Vec2(1)) * screen;
    // Clamping both corners cuts off what lies beyond the screen: a viewport at x 0.5 with width 1
    // on 800 pixels gives 400 to 800. One wholly outside gets size zero, for which Aspect falls
    // back to 1.
    const Vec2 max = glm::min(viewport.Max(), Vec2(1)) * screen;
    return {min, glm::max(max - min, Vec2())};
}

float Camera::Aspect() const
{
    const Vec2 size = PixelRect().size;
    return DivideOr(size.x, size.y, 1);
}

Mat4 Camera::ViewMatrix() const
{
    // The entity's pose without its scale: a camera does not stretch what it sees.
    const Entity& entity = GetEntity();
    return glm::inverse(PoseMatrix(entity.Position(), entity.Rotation(), Vec3(1)));
}

Mat4 Camera::ProjectionMatrix() const
{
    if (projection == Projection::Orthographic) {
        const float height = orthographicSize;
        const float width = height * Aspect();
        return glm::orthoLH_NO(-width, width, -height, height, nearPlane, farPlane);
    }
    return glm::perspectiveLH_NO(Radians(fieldOfView), Aspect(), nearPlane, farPlane);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const
{
    const Vec4 inView = ViewMatrix() * Vec4(point, 1);
    const Vec4 clip = ProjectionMatrix() * inView;
    // An orthographic projection leaves w at 1, so only perspective needs the divide.
    const Vec2 normalized = projection == Projection::Orthographic ? Vec2(clip) : Vec2(clip) / clip.w;
    const Rect rect = PixelRect();
    return {rect.min + (normalized * 0.5f + 0.5f) * rect.size, inView.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const
{
    const Rect rect = PixelRect();
    // Undoes the mapping of WorldToScreenPoint; the floor of one pixel avoids dividing by zero.
    const Vec2 normalized = (Vec2(screenPoint) - rect.min) / glm::max(rect.size, Vec2(1)) * 2.0f - 1.0f;
    Vec2 halfView(orthographicSize * Aspect(), orthographicSize);
    if (projection == Projection::Perspective) {
        const float tangent = std::tan(Radians(fieldOfView) * 0.5f);
        // The view widens with distance: at 60 degrees and z 10, half the height is about 5.77.
        halfView = Vec2(tangent * Aspect(), tangent) * screenPoint.z;
    }
    const Vec3 inView(normalized * halfView, screenPoint.z);
    const Entity& entity = GetEntity();
    return TransformPoint(PoseMatrix(entity.Position(), entity.Rotation(), Vec3(1)), inView);
}

Camera* Camera::Main()
{
    const auto& cameras = SceneLists::Get().cameras;
    for (Camera* camera : cameras)
        if (camera->GetEntity().HasTag("MainCamera"))
            return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::Activated()
{
    SceneLists::Add(SceneLists::Get().cameras, this);
}

void Camera::Deactivated()
{
    std::erase(SceneLists::Get().cameras, this);
}

} // namespace Engine
