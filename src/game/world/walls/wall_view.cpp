/*
 * Swaps a wall between one combined mesh and a set of loose physics bricks, and passes its
 * collisions on as signals. Initialize fills _positions and Bricks in the same order, and
 * ResetState relies on that order to return each brick to its own place. SetBreakable makes the
 * swap, and PutBack undoes it for one brick.
 */
#include "game/world/walls/wall_view.h"

#include "game/services/wall_builder.h"

namespace Game::Views::Gameplay {

void WallView::Created()
{
    _enterTrigger.TriggerEnter.AddListener(this, [this] { TriggerEnter.Invoke(*this); });
}

void WallView::Destroyed()
{
    TriggerEnter.Clear();
    WallCollide.Clear();
    BossCollide.Clear();
}

void WallView::TriggerEntered(Engine::Collider& other)
{
    if (other.GetEntity().HasTag("Hero"))
        WallCollide.Invoke(*this);
    else if (other.GetEntity().HasTag("Boss"))
        BossCollide.Invoke(*this);
}

void WallView::Initialize(int level, int damage, Services::WallBuilder& builder, int rows)
{
    Level = level;
    Damage = damage;
    const float z = GetEntity().Position().z;
    Position = {0, 0, z};
    _positions = builder.GetBrickPositions(rows, z);
    for (const Engine::Vec3& position : _positions) {
        BrickView& brick = builder.CreateBrick(GetEntity());
        PutBack(brick, position);
        // The colour is looked up by the brick's place relative to the wall, so the wall's
        // distance along the road does not affect it.
        brick.MeshRenderer.properties.SetColor("_Color", builder.BrickColorAt(position - Position));
        Bricks.push_back(&brick);
        BrickTransforms.push_back(&brick.GetEntity());
    }
    _meshRenderer.mesh = builder.GetStaticMesh(rows);
    _meshRenderer.SetOn(true);
    // A wall from the pool may have been smashed in its last level.
    SetColliderEnabled(true);
    // The trigger covers what is drawn: the even rows' width, the wall's height and depth.
    const Engine::Vec3 brick = builder.BrickSize();
    const Engine::Vec3 size(brick.x * static_cast<float>(builder.WallCols()),
                            brick.y * static_cast<float>(rows), brick.z);
    _collider.SetSize(size);
    // The wall stands on its origin, so the centre is raised by half the height: 8 rows of 0.5 m
    // bricks are 4 m high, with the centre at 2.
    _collider.SetCenter({0, size.y * 0.5f, 0});
}

void WallView::ResetState()
{
    SetColliderEnabled(true);
    _meshRenderer.SetOn(true);
    // Stops at the shorter list, so after Clear has emptied _positions no brick is moved.
    for (size_t i = 0; i < Bricks.size() && i < _positions.size(); ++i)
        PutBack(*Bricks[i], _positions[i]);
}

void WallView::Clear()
{
    _positions.clear();
    BrickTransforms.clear();
}

void WallView::SetColliderEnabled(bool isEnabled)
{
    _collider.SetOn(isEnabled);
}

void WallView::SetBreakable(float mass)
{
    _meshRenderer.SetOn(false);
    for (BrickView* brick : Bricks) {
        brick->GetEntity().SetActive(true);
        brick->Rigidbody.SetMass(mass);
        brick->Rigidbody.SetUseGravity(true);
        brick->Rigidbody.WakeUp();
    }
}

void WallView::PlayBreakFX()
{
    for (Engine::ParticleSystem* effect : _effects)
        effect->Play(true);
}

void WallView::PutBack(BrickView& brick, Engine::Vec3 position)
{
    Engine::Entity& entity = brick.GetEntity();
    entity.SetActive(false);
    brick.Rigidbody.SetUseGravity(false);
    entity.SetPosition(position);
    entity.SetRotation(Engine::Quat(1, 0, 0, 0));
    // Clears the motion left from the last break; otherwise the brick would carry it into the next
    // one.
    brick.Rigidbody.SetVelocity({});
    brick.Rigidbody.SetAngularVelocity({});
}

} // namespace Game::Views::Gameplay
