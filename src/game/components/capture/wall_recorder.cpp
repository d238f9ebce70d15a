/*
 * Builds a wall of bricks under its entity and moves a body through it. Build creates the bricks
 * and their rest positions as two lists matched by index, and Reset relies on that match to put
 * each brick back. A press alternates between StartPush and Reset through one running flag, and
 * PhysicsUpdate moves the body only while that flag is set. Gravity and the breaking mass come
 * separately, from the trigger.
 */
#include "game/components/capture/wall_recorder.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/entity.h"
#include "game/components/buttons/trigger_component.h"

#include <fmt/format.h>

namespace Game::Components {

using namespace Engine;

namespace {

constexpr float LowestBrick = -2;

} // namespace

std::vector<Vec3> WallRecorder::BrickPositions(int rows, const Configs::WallSettings& settings)
{
    const Vec3 size = settings.BrickSize;
    const int cols = settings.WallCols;
    std::vector<Vec3> positions;
    for (int row = rows - 1; row >= 0; --row) {
        const bool isOdd = row % 2 == 1;
        for (int col = 0; col < cols - (isOdd ? 1 : 0); ++col) {
            // Centres a full row on x = 0: four bricks of width 1 have an offset of 2 - 0.5 = 1.5
            // and stand at -1.5, -0.5, 0.5 and 1.5.
            float x =
                size.x * static_cast<float>(col) - (size.x * static_cast<float>(cols) * 0.5f - size.x * 0.5f);
            // With one brick fewer, the half-brick shift keeps an odd row centred too: in the same
            // wall its three stand at -1, 0 and 1.
            if (isOdd)
                x += size.x * 0.5f;
            positions.emplace_back(x, size.y * static_cast<float>(row), 0);
        }
    }
    return positions;
}

void WallRecorder::Created()
{
    Build();
}

void WallRecorder::Build()
{
    for (Views::Gameplay::BrickView* brick : _bricks)
        brick->GetEntity().DestroyNow();
    _bricks.clear();
    _positions = BrickPositions(_rows, *_settings);
    for (size_t i = 0; i < _positions.size(); ++i) {
        Views::Gameplay::BrickView& brick = _settings->BrickTemplate.Instantiate(&GetEntity());
        brick.GetEntity().SetName(fmt::format("B_{}", i));
        brick.Rigidbody.SetMass(_settings->LowLevelMass);
        _bricks.push_back(&brick);
    }
    // Needs both lists filled: it moves the new bricks to their places and holds them there
    // without gravity.
    Reset();
}

void WallRecorder::Still(RigidBody& body)
{
    body.SetVelocity({});
    body.SetAngularVelocity({});
}

void WallRecorder::Reset()
{
    _isCapsuleRunning = false;
    Vec3 start = _collider.GetEntity().LocalPosition();
    // Only z goes back to the start; the body keeps the x and y it was placed at, so the rig can
    // be aimed by moving it.
    start.z = 0;
    _collider.GetEntity().SetLocalPosition(start);
    Still(_collider);
    for (size_t i = 0; i < _bricks.size(); ++i) {
        Entity& brick = _bricks[i]->GetEntity();
        brick.SetActive(true);
        brick.SetLocalPosition(_positions[i]);
        brick.SetLocalRotation(Quat(1, 0, 0, 0));
        RigidBody& body = _bricks[i]->Rigidbody;
        body.SetUseGravity(false);
        body.SetMass(_settings->LowLevelMass);
        Still(body);
    }
}

void WallRecorder::StartPush()
{
    _isCapsuleRunning = true;
}

void WallRecorder::Update()
{
    if (Input::WentDown(Key::Mouse)) {
        if (_isCapsuleRunning)
            Reset();
        else
            StartPush();
    }
}

void WallRecorder::PhysicsUpdate()
{
    if (!_isCapsuleRunning)
        return;
    Entity& pusher = _collider.GetEntity();
    // The step is set as a position, not a velocity: at speed 6 and a physics step of 0.02 s the
    // body advances 0.12.
    const Vec3 forward = pusher.LocalPosition() + Vec3(0, 0, _colliderSpeed * Time::PhysicsStep());
    pusher.SetLocalPosition(forward);
    // Fallen bricks are switched off, not destroyed, so the pointers stay valid and Reset can
    // bring them back. The height tested comes from Position, while the wall is laid out in local
    // positions.
    for (Views::Gameplay::BrickView* brick : _bricks)
        if (brick->GetEntity().IsActiveSelf() && brick->GetEntity().Position().y < LowestBrick)
            brick->GetEntity().SetActive(false);
}

void WallRecorder::TriggerEntered(Collider& other)
{
    if (!other.GetEntity().HasTag(Buttons::TriggerComponent::HeroTag))
        return;
    for (Views::Gameplay::BrickView* brick : _bricks) {
        brick->Rigidbody.SetUseGravity(true);
        brick->Rigidbody.SetMass(_mass);
    }
}

} // namespace Game::Components
