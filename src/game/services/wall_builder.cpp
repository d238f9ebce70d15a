/*
 * Brick places, brick colours and the combined wall meshes come from the same settings, so a wall
 * drawn as one mesh matches one laid out from GetBrickPositions. The combined meshes are cached by
 * row count and outlive Clear, which returns only the walls and their bricks. Settings changed
 * after a mesh was made do not reach that mesh.
 */
#include "game/services/wall_builder.h"

#include "engine/math/numbers.h"
#include "engine/render/mesh_builder.h"

#include <fmt/format.h>

namespace Game::Services {

using namespace Views::Gameplay;

WallBuilder::WallBuilder(LevelView& levelView, std::vector<WallView*>& walls, Configs::WallSettings& settings)
    : _walls(walls), _settings(settings),
      _wallFactory(settings.WallTemplate, &levelView.ObstacleContainer(), "Wall"),
      _brickFactory(settings.BrickTemplate, "Brick")
{
    // The upper bound is exclusive: a wall of MaxWallSize rows gets its mesh in GetStaticMesh.
    for (int rows = _settings.MinWallSize; rows < _settings.MaxWallSize; ++rows)
        GenerateStaticMesh(rows);
}

WallView& WallBuilder::CreateWall(float z)
{
    WallView& wall = _wallFactory.Create();
    Engine::Entity& entity = wall.GetEntity();
    Engine::Vec3 position = entity.LocalPosition();
    position.z = z;
    entity.SetLocalPosition(position);
    // Clear finds walls through this list alone, so a wall missing from it would not go back to
    // the pool.
    _walls.push_back(&wall);
    return wall;
}

BrickView& WallBuilder::CreateBrick(Engine::Entity& parent)
{
    return _brickFactory.Create(&parent);
}

std::shared_ptr<Engine::Mesh> WallBuilder::GetStaticMesh(int rows)
{
    const auto found = _staticMeshes.find(rows);
    return found != _staticMeshes.end() ? found->second : GenerateStaticMesh(rows);
}

std::vector<Engine::Vec3> WallBuilder::GetBrickPositions(int rows, float z) const
{
    const Engine::Vec3 size = _settings.BrickSize;
    // The distance from the wall's middle to the centre of its outermost brick. With 4 columns of
    // width 1 it is 1.5: even rows stand at −1.5 to 1.5, odd rows, one brick shorter and shifted
    // by half, at −1 to 1.
    const float left = size.x * static_cast<float>(_settings.WallCols) * 0.5f - size.x * 0.5f;
    std::vector<Engine::Vec3> positions;
    for (int row = rows - 1; row >= 0; --row) {
        const bool isOdd = row % 2 == 1;
        const int columns = isOdd ? _settings.WallCols - 1 : _settings.WallCols;
        for (int i = 0; i < columns; ++i) {
            const float x = size.x * static_cast<float>(i) - left + (isOdd ? size.x * 0.5f : 0);
            positions.emplace_back(x, size.y * static_cast<float>(row), z);
        }
    }
    return positions;
}

Engine::Color WallBuilder::BrickColorAt(Engine::Vec3 position) const
{
    const auto& colors = _settings.BrickColors;
    if (colors.empty())
        return Engine::Colors::White;
    const Engine::Vec3 size = _settings.BrickSize;
    const int row = size.y > 0 ? Engine::RoundToInt(position.y / size.y) : 0;
    // Half-brick steps from the wall's left edge: the even rows' bricks on even steps, the odd rows' on
    // odd ones.
    const float left = -size.x * static_cast<float>(_settings.WallCols) * 0.5f;
    const int step = size.x > 0 ? Engine::RoundToInt((position.x - left) / (size.x * 0.5f)) : 0;
    const int count = static_cast<int>(colors.size());
    // Each row moves the palette on by two. With 4 columns of width 1, x −1.5 in row 0 is step 1
    // and takes colour 0; x −1 in row 1 is step 2 and takes 1 + 2 = 3, modulo the count. The
    // second modulo keeps places left of the wall from giving a negative index.
    return colors[static_cast<size_t>(((step / 2 + row * 2) % count + count) % count)];
}

std::shared_ptr<Engine::Mesh> WallBuilder::GenerateStaticMesh(int rows)
{
    Engine::MeshBuilder builder;
    if (_settings.BrickMesh)
        for (const Engine::Vec3& position : GetBrickPositions(rows, 0))
            builder.Append(*_settings.BrickMesh, position, BrickColorAt(position));
    auto mesh = std::make_shared<Engine::Mesh>(builder.Make(fmt::format("Wall_{0}", rows)));
    _staticMeshes[rows] = mesh;
    return mesh;
}

void WallBuilder::Clear()
{
    for (WallView* wall : _walls) {
        // Bricks go first, while the wall still lists them.
        _brickFactory.Dispose(wall->Bricks);
        wall->Clear();
    }
    _wallFactory.Dispose(_walls);
}

} // namespace Game::Services
