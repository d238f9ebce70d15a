#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "game/data/wall_settings.h"
#include "game/world/walls/wall_view.h"

#include <memory>
#include <vector>

namespace Game::Components {

struct WallRecorderParts {
    int _rows = 6;
    /// The bricks' mass once the wall can break.
    float _mass = 1;
    /// Metres a second.
    float _colliderSpeed = 6;
    /// Pushed through the wall along +z.
    Engine::RigidBody& _collider;
    std::shared_ptr<Configs::WallSettings> _settings;
};

/// A developer's rig for tuning the brick wall: a wall of loose bricks and a body that a left mouse
/// press sends through it, and a second press resets. The bricks float until a collider tagged "Hero"
/// enters the rig's trigger; then they fall and weigh `_mass`. Bricks that fall below y = −2 go.
class WallRecorder : public Engine::WithParts<WallRecorderParts> {
public:
    using WithParts::WithParts;

    /// Rows from the top down, as the game lays a wall: odd rows shifted half a brick right, one short.
    static std::vector<Engine::Vec3> BrickPositions(int rows, const Configs::WallSettings& settings);

    /// Makes the bricks afresh, named "B_0" and on.
    void Build();
    void StartPush();
    void Reset();
    bool IsRunning() const { return _isCapsuleRunning; }
    const std::vector<Views::Gameplay::BrickView*>& Bricks() const { return _bricks; }

protected:
    void Created() override;
    void Update() override;
    void PhysicsUpdate() override;
    void TriggerEntered(Engine::Collider& other) override;

private:
    static void Still(Engine::RigidBody& body);

    std::vector<Views::Gameplay::BrickView*> _bricks;
    std::vector<Engine::Vec3> _positions;
    bool _isCapsuleRunning = false;
};

} // namespace Game::Components
