#pragma once

#include "engine/math/vectors.h"

/// The read-change-write steps behind the one-axis pose helpers, for anything with a world position
/// and rotation: entities and rigid bodies.
namespace Corvix::Extensions::PoseEdits {

template <class Posed, class Edit>
void EditPosition(Posed& posed, Edit edit)
{
    Engine::Vec3 position = posed.Position();
    edit(position);
    posed.SetPosition(position);
}

/// Through Euler degrees as the engine reads them back.
template <class Posed, class Edit>
void EditRotation(Posed& posed, Edit edit)
{
    Engine::Vec3 angles = Engine::ToEuler(posed.Rotation());
    edit(angles);
    posed.SetRotation(Engine::FromEuler(angles));
}

} // namespace Corvix::Extensions::PoseEdits
