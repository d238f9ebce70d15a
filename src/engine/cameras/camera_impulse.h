#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

namespace Engine {

/// Raises shakes at its entity. Each impulse shakes every camera rig within its radius, less with
/// distance, and dies away over its duration: the rig's camera moves and rolls a little about the
/// shot, by the amplitude times the force, fading as the square of the time left. Runs on unscaled
/// time.
///
///     auto& shaker = Entity::Create("Impulse").Add<ImpulseSource>();
///     shaker.Raise(2);
class ImpulseSource : public Component {
public:
    using Component::Component;

    /// Metres of the camera's own x, y and z at force 1.
    Vec3 amplitude{0.12f, 0.12f, 0.05f};
    /// Degrees of roll at force 1.
    float rollAmplitude = 0.6f;
    /// Swings a second.
    float frequency = 18;
    float duration = 0.35f;
    /// Metres from the source at which the shake fades to nothing; 0 reaches everywhere.
    float radius = 0;

    void Raise(float force) const;
};

/// The impulses of the run, as a rig reads them.
namespace Impulses {

struct Offset {
    Vec3 position;
    float roll = 0;
};

/// The sum of the live impulses felt at a place, in the camera's own axes.
Offset At(Vec3 listener, double unscaledNow);
/// How many impulses still shake something.
int LiveCount(double unscaledNow);

} // namespace Impulses

} // namespace Engine
