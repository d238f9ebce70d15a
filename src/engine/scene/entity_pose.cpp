/*
 * Keeps an entity's pose relative to its parent and derives the world pose by walking up the
 * parents. The world-space setters convert into the parent's space and end in the local setters,
 * which call MarkMoved only if the value differs from the one it replaces. The mark spreads down
 * the tree and stays until UpdateWorldMatrix rebuilds the cached matrix, so watchers hear of the
 * first change after an update and not of those that follow it.
 */
#include "engine/scene/entity.h"

namespace Engine {

void Entity::SetLocalPosition(Vec3 position)
{
    if (std::exchange(_localPosition, position) != position)
        MarkMoved();
}

void Entity::SetLocalRotation(Quat rotation)
{
    if (std::exchange(_localRotation, rotation) != rotation)
        MarkMoved();
}

void Entity::SetLocalScale(Vec3 scale)
{
    if (std::exchange(_localScale, scale) != scale)
        MarkMoved();
}

void Entity::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale)
{
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

void Entity::Rotate(Vec3 degrees)
{
    // Multiplying on the right turns about the entity's own axes. Normalizing keeps rounding
    // errors from piling up over many small turns.
    SetLocalRotation(glm::normalize(_localRotation * FromEuler(degrees)));
}

Quat Entity::Rotation() const
{
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 Entity::WorldScale() const
{
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void Entity::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position);
}

void Entity::SetRotation(Quat rotation)
{
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void Entity::LookAt(Vec3 point)
{
    // A zero direction names no way to face, so the rotation then stays as it is.
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3())
        SetRotation(LookRotation(direction));
}

Vec3 Entity::WorldToLocal(Vec3 point) const
{
    // Undoes the pose from the outermost parent inwards: move, turn, then scale. With no parent or
    // rotation, position x 4 and scale x 2, a point at x 10 becomes (10 - 4) / 2 = 3.
    const Vec3 inParent = _parent ? _parent->WorldToLocal(point) : point;
    const Vec3 unturned = Inverse(_localRotation) * (inParent - _localPosition);
    return {DivideOr(unturned.x, _localScale.x, 0), DivideOr(unturned.y, _localScale.y, 0),
            DivideOr(unturned.z, _localScale.z, 0)};
}

void Entity::MarkMoved()
{
    // Below an entity that is marked, every entity is marked already.
    if (std::exchange(_hasMoved, true))
        return;
    for (Component* watcher : _moveWatchers)
        watcher->Moved();
    for (const auto& child : _children)
        child->MarkMoved();
}

void Entity::UpdateWorldMatrix() const
{
    const Mat4 local = PoseMatrix(_localPosition, _localRotation, _localScale);
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    _hasMoved = false;
}

} // namespace Engine
