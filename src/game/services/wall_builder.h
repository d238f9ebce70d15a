#pragma once

#include "engine/math/vectors.h"
#include "engine/render/mesh.h"
#include "framework/essence/factory.h"
#include "game/data/wall_settings.h"
#include "game/world/level/level_view.h"
#include "game/world/walls/wall_view.h"

#include <map>
#include <memory>
#include <vector>

/// Makes the level's brick walls and their bricks from pools, and keeps the combined mesh of a whole
/// wall of each height: every wall of that many rows shares it. The meshes of MinWallSize to
/// MaxWallSize − 1 rows are made at once; any other height on its first use. The walls made are listed
/// in the shared list that the walls' controller walks, until the next Clear.
///
///     WallView& wall = builder.CreateWall(z);
///     wall.Initialize(level, damage, builder, rows);
///     builder.Clear();
namespace Game::Services {

class WallBuilder {
public:
    WallBuilder(Views::Gameplay::LevelView& levelView, std::vector<Views::Gameplay::WallView*>& walls,
                Configs::WallSettings& settings);

    /// A wall at that z of the obstacle container.
    Views::Gameplay::WallView& CreateWall(float z);
    Views::Gameplay::BrickView& CreateBrick(Engine::Entity& parent);
    std::shared_ptr<Engine::Mesh> GetStaticMesh(int rows);
    /// Where each brick of a wall of that many rows stands, the top row first, each row from −x to +x;
    /// the wall stands at x 0 and on y 0.
    std::vector<Engine::Vec3> GetBrickPositions(int rows, float z) const;
    /// The paint of the brick at that place of a wall.
    Engine::Color BrickColorAt(Engine::Vec3 position) const;
    /// Every wall's bricks and then every wall go back to their pools.
    void Clear();

    Engine::Vec3 BrickSize() const { return _settings.BrickSize; }
    int WallCols() const { return _settings.WallCols; }
    /// Whether the whole wall of that many rows has been made.
    bool HasStaticMesh(int rows) const { return _staticMeshes.contains(rows); }

private:
    std::shared_ptr<Engine::Mesh> GenerateStaticMesh(int rows);

    std::vector<Views::Gameplay::WallView*>& _walls;
    Configs::WallSettings& _settings;
    Corvix::Essence::Factory<Views::Gameplay::WallView> _wallFactory;
    Corvix::Essence::Factory<Views::Gameplay::BrickView> _brickFactory;
    std::map<int, std::shared_ptr<Engine::Mesh>> _staticMeshes;
};

} // namespace Game::Services
