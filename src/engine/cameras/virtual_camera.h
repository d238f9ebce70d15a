#pragma once

#include "engine/cameras/camera_shot.h"
#include "engine/core/tracked.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// One way of filming the scene, which the CameraRig shows through the real camera. A virtual camera
/// is live while it runs; of the live ones the highest priority is shown, and of equals the one that
/// went live or was raised last. It stands at its entity, or at its follow target plus the follow
/// offset turned by the target's yaw; it looks along its entity's +z, or at its look-at target, which
/// it keeps at the composition's screen point. Recomposition comes last: the field of view is scaled
/// by the zoom, tilt adds pitch (degrees, positive looks down) and pan adds yaw (positive turns right).
/// Targets are weak: a camera whose target has gone holds its last place. Smoothing runs on unscaled
/// time, so a slowed game does not slow its cameras.
///
///     auto& running = cameras.AddChild("Running").Add<VirtualCamera>();
///     running.Follow(&pointer);
///     running.LookAt(&pointer);
///     running.followOffset = {0, 6, -9};
///     running.SetPriority(1);
class VirtualCamera : public Component {
public:
    using Component::Component;

    /// Degrees, before the zoom.
    float fieldOfView = 60;
    /// Width over height of the narrowest screen that the field of view is meant for: on a narrower one
    /// the field of view widens until the picture reaches as far to the sides, so that a tall phone
    /// sees more above and below and nothing less beside. 0 keeps the field of view on every screen.
    float narrowestAspect = 0;
    /// From the follow target, in the target's yaw: x right, y up, z ahead.
    Vec3 followOffset;
    /// Seconds in which the camera closes most (63 %) of the gap to its follow place; 0 keeps it there.
    float followDamping = 0;
    /// Where the look-at target shows, in fractions of the screen from its bottom left.
    Vec2 screenPoint{0.5f, 0.5f};

    /// Recomposition, as the fight cameras are framed to the fighters' size: the field of view times
    /// the zoom, then tilt and pan in degrees.
    float zoomScale = 1;
    float tilt = 0;
    float pan = 0;

    /// Seconds that the rig takes to blend to this camera when it wins; 0 cuts. The easing maps progress
    /// 0..1 to blend 0..1 (the framework's easings fit); null eases in and out.
    float blendTime = 0.6f;
    float (*blendEasing)(float) = nullptr;

    /// Layers of scenery that the camera does not pass through: it comes in front of whatever stands
    /// between its target and itself. 0 for none.
    uint32_t obstacleLayers = 0;
    /// The scenery test looks out from this far above the target, so that the ground the target
    /// stands on, sloping up behind it, never counts as standing in the way.
    float obstacleTestHeight = 0;

    void Follow(Entity* target);
    void LookAt(Entity* target);
    Entity* FollowTarget() const { return _follow.Get(); }
    Entity* LookAtTarget() const { return _lookAt.Get(); }

    int Priority() const { return _priority; }
    /// A raise also makes it the latest among equals.
    void SetPriority(int priority);

    /// The place it asks for now, with the smoothing as it stands, for a screen of that width by height.
    CameraShot Shot(float aspect) const;
    /// The place moved in front of the scenery of obstacleLayers that stands between it and the target.
    Vec3 KeepClearOfScenery(Vec3 position) const;
    /// Moves the smoothing on. The rig calls it once a frame for every live camera.
    void Advance(float unscaledSeconds);
    /// Drops the smoothing, so that the camera stands at once where it should, as after a restart.
    void Snap();

    /// For the rig: which live camera came last among equals.
    uint64_t Stamp() const { return _stamp; }
    /// Every running virtual camera.
    static std::vector<VirtualCamera*>& Live();

private:
    void Activated() override;
    void Deactivated() override;

    Vec3 FollowPlace() const;

    Weak<Entity> _follow;
    Weak<Entity> _lookAt;
    int _priority = 0;
    uint64_t _stamp = 0;
    bool _isFollowing = false;
    bool _isLooking = false;
    Vec3 _lookPoint;
    Vec3 _smoothed;
    bool _isSmoothing = false;
};

} // namespace Engine
