#include "engine/cameras/virtual_camera.h"

#include "engine/core/per_run.h"
#include "engine/physics/physics.h"
#include "engine/scene/entity.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float SceneryMargin = 0.2f;

struct LiveCameras {
    std::vector<VirtualCamera*> cameras;
};

uint64_t NextStamp()
{
    static uint64_t last = 0;
    return ++last;
}

Quat YawOf(Quat rotation)
{
    const Vec3 forward = rotation * Axis::Z;
    return AngleAxis(glm::degrees(std::atan2(forward.x, forward.z)), Axis::Y);
}

/// The turn, with no roll, that shows a point in the direction `toTarget` at the screen point (fractions
/// of the screen) of a camera with that vertical field of view and aspect.
Quat Compose(Vec3 toTarget, Vec2 screenPoint, float fieldOfView, float aspect)
{
    const Vec3 d = Normalized(toTarget);
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    // The target's direction as the camera sees it.
    const float u = (screenPoint.x * 2 - 1) * halfHeight * aspect;
    const float v = (screenPoint.y * 2 - 1) * halfHeight;
    const float length = std::sqrt(u * u + v * v + 1);
    // Pitch θ so that the target's height matches: v cos θ − sin θ = length × d.y.
    const float a = std::sqrt(v * v + 1);
    const float phi = std::atan2(1.0f, v);
    const float pitch = std::acos(Clamp(length * d.y / a, -1.0f, 1.0f)) - phi;
    // Then yaw turns what is left of the target's direction onto the world's.
    const float x = u / length;
    const float z = (v * std::sin(pitch) + std::cos(pitch)) / length;
    const float yaw = std::atan2(d.x, d.z) - std::atan2(x, z);
    return FromEuler({glm::degrees(pitch), glm::degrees(yaw), 0});
}

} // namespace

void VirtualCamera::Follow(Entity* target)
{
    _follow = target;
    _isFollowing = target != nullptr;
    _isSmoothing = false;
}

void VirtualCamera::LookAt(Entity* target)
{
    _lookAt = target;
    _isLooking = target != nullptr;
    if (target)
        _lookPoint = target->Position();
}

void VirtualCamera::SetPriority(int priority)
{
    if (priority > _priority)
        _stamp = NextStamp();
    _priority = priority;
}

Vec3 VirtualCamera::FollowPlace() const
{
    if (const Entity* target = _follow.Get())
        return target->Position() + YawOf(target->Rotation()) * followOffset;
    // A target that has gone leaves the camera where it was.
    return _isFollowing && _isSmoothing ? _smoothed : GetEntity().Position();
}

Vec3 VirtualCamera::KeepClearOfScenery(Vec3 position) const
{
    const Entity* pivot = _lookAt ? _lookAt.Get() : _follow.Get();
    if (!obstacleLayers || !pivot)
        return position;
    const Vec3 from = pivot->Position() + Vec3(0, obstacleTestHeight, 0);
    // From the subject out to the camera, so that the camera comes in front of what hides it.
    const Vec3 away = position - from;
    const float distance = glm::length(away);
    if (distance <= SceneryMargin)
        return position;
    const auto hit = Physics::Raycast(from, away, distance + SceneryMargin, obstacleLayers);
    if (!hit)
        return position;
    return from + away / distance * std::max(0.0f, hit->distance - SceneryMargin);
}

void VirtualCamera::Advance(float unscaledSeconds)
{
    if (const Entity* lookAt = _lookAt.Get())
        _lookPoint = lookAt->Position();
    const Vec3 place = FollowPlace();
    if (followDamping <= 0 || !_isSmoothing) {
        _smoothed = place;
        _isSmoothing = true;
        return;
    }
    _smoothed += (place - _smoothed) * (1 - std::exp(-unscaledSeconds / followDamping));
}

void VirtualCamera::Snap()
{
    _isSmoothing = false;
    Advance(0);
}

CameraShot VirtualCamera::Shot(float aspect) const
{
    CameraShot shot;
    shot.position = KeepClearOfScenery(_isSmoothing ? _smoothed : FollowPlace());
    float degrees = fieldOfView * zoomScale;
    if (narrowestAspect > 0 && aspect > 0 && aspect < narrowestAspect)
        degrees =
            glm::degrees(2 * std::atan(std::tan(glm::radians(degrees) * 0.5f) * narrowestAspect / aspect));
    shot.fieldOfView = Clamp(degrees, 1.0f, 179.0f);
    const Entity* lookAt = _lookAt.Get();
    const Vec3 lookPoint = lookAt ? lookAt->Position() : _lookPoint;
    if (_isLooking && glm::length(lookPoint - shot.position) > 1e-4f)
        shot.rotation = Compose(lookPoint - shot.position, screenPoint, shot.fieldOfView, aspect);
    else
        shot.rotation = GetEntity().Rotation();
    if (tilt != 0 || pan != 0)
        shot.rotation = AngleAxis(pan, Axis::Y) * shot.rotation * AngleAxis(tilt, Axis::X);
    return shot;
}

std::vector<VirtualCamera*>& VirtualCamera::Live()
{
    return PerRun<LiveCameras>().cameras;
}

void VirtualCamera::Activated()
{
    _stamp = NextStamp();
    _isSmoothing = false;
    if (std::ranges::find(Live(), this) == Live().end())
        Live().push_back(this);
}

void VirtualCamera::Deactivated()
{
    std::erase(Live(), this);
}

} // namespace Engine
