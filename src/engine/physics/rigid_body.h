#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace Engine {

namespace PhysicsDetail {
struct BodyState;
class World;
} // namespace PhysicsDetail

/// How AddForce changes a body's motion: a force (newtons) or an acceleration acts over the next step;
/// an impulse (newton seconds) or a change of velocity acts at once. The second of each pair ignores
/// the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Makes its entity a body and carries the entity's colliders. A dynamic body is moved by the
/// simulation, which writes the entity's pose after every step. A kinematic body is moved by the game
/// and pushes dynamic bodies out of its way.
///
/// Writing a body's pose moves its entity at once. For a kinematic body such a write is a move: the
/// next step sees it travel from where it stood, so it pushes what lies in between and enters and
/// leaves every trigger on the way, however fast it goes. Writing the entity's own pose instead (or a
/// parent's) is a jump: nothing in between is met, and the body does not push.
///
/// A body takes part in the simulation while it runs and carries a solid collider. It turns about its
/// entity's origin. Colliders below its entity do not ride on it: put them on the entity itself.
///
///     RigidBody& body = hero.Add<RigidBody>();
///     body.SetKinematic(true);
///     body.SetPosition(body.Position() + Vec3(0, 0, speed * Time::PhysicsStep()));
class RigidBody final : public Component {
public:
    explicit RigidBody(Entity& entity);
    ~RigidBody() override;

    /// A switch zeroes the velocities.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    bool UsesGravity() const { return _usesGravity; }
    void SetUseGravity(bool usesGravity);

    /// Kilograms, 1 at first; tiny at the least.
    float Mass() const { return _mass; }
    void SetMass(float mass);

    /// A body that detects no collisions meets nothing, solid or trigger, and is not hit by ray casts.
    bool DetectsCollisions() const { return _detectsCollisions; }
    void SetDetectCollisions(bool detects);

    // Pose, in the world

    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    // Motion, of a dynamic body; a kinematic one reports how it was last moved.

    /// Metres per second.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Degrees per second about each axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 degreesPerSecond);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    /// A dynamic body at rest falls asleep, costs little and wakes when touched or pushed.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

private:
    friend class PhysicsDetail::World;

    void Activated() override;
    void Deactivated() override;
    void Moved() override;

    /// Writes the entity's pose as the body's own move.
    template <class Write>
    void WritePose(Write write);

    bool _isKinematic = false;
    bool _usesGravity = true;
    bool _detectsCollisions = true;
    float _mass = 1;
    std::unique_ptr<PhysicsDetail::BodyState> _state;
};

} // namespace Engine
