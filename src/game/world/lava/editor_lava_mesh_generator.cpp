/*
 * Turns a road's lava objects into a coarse grid of cells, and that grid into a mesh. Generate
 * builds vertices and index lists cell by cell, using neighbouring cells to decide where walls
 * stand, then hands everything to the mesh at the end. Each index list becomes one submesh, while
 * all three share one vertex list.
 */
#include "game/world/lava/editor_lava_mesh_generator.h"

#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace Game::Services {

namespace {

// Rounds up, so a partly covered last cell still counts: 9 columns at step 4 give (9 + 3) / 4 = 3
// cells, sampled at 0, 4 and 8. Zero or less gives 0, which keeps the sizes below from being
// negative.
int CeilDivide(int value, int step)
{
    return value <= 0 ? 0 : (value + step - 1) / step;
}

} // namespace

LavaGrid EditorLavaMeshGenerator::SampleGrid(int maxX, int rows, int step,
                                             const std::function<bool(int x, int z)>& isLava)
{
    if (step < 1)
        return {};
    LavaGrid grid(static_cast<size_t>(CeilDivide(maxX, step)),
                  std::vector<bool>(static_cast<size_t>(CeilDivide(rows, step))));
    for (size_t i = 0; i < grid.size(); ++i)
        for (size_t j = 0; j < grid[i].size(); ++j)
            grid[i][j] = isLava(static_cast<int>(i) * step, static_cast<int>(j) * step);
    return grid;
}

LavaGrid EditorLavaMeshGenerator::SampleGrid(const DataTypes::RoadData& road, int maxX, int step)
{
    // A road of n steps has a row of cells at every step and three between: 4 (n − 1) + 1 rows.
    int rows = step * (road.Steps - 1) + 1;
    for (const auto& object : road.Objects())
        if (object.Type() == DataTypes::LevelObjectType::Lava)
            rows = std::max(rows, static_cast<int>(std::lround(object.GridPosition().z)) + 1);
    // Only objects that round to a sampled position count. At step 4, lava at z = 8 fills row 2,
    // while lava at z = 9 fills none.
    return SampleGrid(maxX, rows, step, [&road](int x, int z) {
        return std::ranges::any_of(road.Objects(), [x, z](const DataTypes::LevelObjectData& object) {
            const Engine::Vec3 at = object.GridPosition();
            return object.Type() == DataTypes::LevelObjectType::Lava && std::lround(at.x) == x &&
                   std::lround(at.y) == 0 && std::lround(at.z) == z;
        });
    });
}

void EditorLavaMeshGenerator::Generate(Engine::Mesh& mesh, const LavaGrid& cells, float stepX, float stepY,
                                       float stepZ, float offsetZ)
{
    using Engine::Vec2;
    using Engine::Vec3;
    // Triangles first, so that a shorter vertex list is never referenced.
    for (int submesh = 0; submesh < 3; ++submesh)
        mesh.SetTriangles({}, submesh);

    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> floors;
    std::vector<uint32_t> caps;
    std::vector<uint32_t> walls;
    const size_t nx = cells.size();
    // The first column sets the row count for all; a shorter column reads as having no lava past
    // its end.
    const size_t nz = nx == 0 ? 0 : cells[0].size();
    const float cx = static_cast<float>(nx) * stepX * 0.5f;
    const float d = -stepY;
    const auto holds = [&cells](size_t i, size_t j) { return j < cells[i].size() && cells[i][j]; };
    // Every face gets four vertices of its own, so the recalculated normals are not averaged
    // across the pit's edges.
    const auto quad = [&vertices, &uvs](Vec3 a, Vec3 b, Vec3 c, Vec3 e) {
        for (const Vec3& v : {a, b, c, e}) {
            vertices.push_back(v);
            uvs.emplace_back(0, 0);
        }
    };
    // Two triangles of a quad whose corners came in as a, b, c, e from index p: the first pair of
    // windings faces one way, the second the other.
    const auto frontA = [](std::vector<uint32_t>& list, uint32_t p) {
        // Makes the triangles a, c, b and b, c, e.
        list.insert(list.end(), {p, p + 2, p + 1, p + 1, p + 2, p + 3});
    };
    // The same two triangles with their order reversed. Each wall picks the winding that faces
    // into its cell, given that the floors face up.
    const auto frontB = [](std::vector<uint32_t>& list, uint32_t p) {
        list.insert(list.end(), {p + 1, p + 2, p, p + 3, p + 2, p + 1});
    };

    // Index of the current cell's first vertex. A cell adds 4 for the floor, 4 for the cap and 4
    // for each wall, so a lone cell uses 24 and the next would start at 24.
    uint32_t n = 0;
    for (size_t i = 0; i < nx; ++i)
        for (size_t j = 0; j < nz; ++j) {
            if (!holds(i, j))
                continue;
            const float x0 = static_cast<float>(i) * stepX - cx;
            const float x1 = x0 + stepX;
            const float z0 = offsetZ - stepZ * 0.5f + static_cast<float>(j) * stepZ;
            const float z1 = z0 + stepZ;

            for (const Vec3& v : {Vec3(x0, d, z0), Vec3(x1, d, z0), Vec3(x0, d, z1), Vec3(x1, d, z1)}) {
                vertices.push_back(v);
                // Taken from the position, so a texture runs on from one floor to the next without
                // a seam.
                uvs.emplace_back(v.x, v.z);
            }
            frontA(floors, n);
            quad({x0, 0, z0}, {x1, 0, z0}, {x0, 0, z1}, {x1, 0, z1});
            frontA(caps, n + 4);
            uint32_t p = n + 8;
            // Two lava cells side by side raise no wall between them, which leaves the pit open.
            // The edge of the grid counts as ground.
            if (j + 1 == nz || !holds(i, j + 1)) {
                quad({x0, 0, z1}, {x1, 0, z1}, {x0, d, z1}, {x1, d, z1});
                frontB(walls, p);
                p += 4;
            }
            if (j == 0 || !holds(i, j - 1)) {
                quad({x0, 0, z0}, {x1, 0, z0}, {x0, d, z0}, {x1, d, z0});
                frontA(walls, p);
                p += 4;
            }
            if (i == 0 || !holds(i - 1, j)) {
                quad({x0, 0, z0}, {x0, 0, z1}, {x0, d, z0}, {x0, d, z1});
                frontB(walls, p);
                p += 4;
            }
            if (i + 1 == nx || !holds(i + 1, j)) {
                quad({x1, 0, z0}, {x1, 0, z1}, {x1, d, z0}, {x1, d, z1});
                frontA(walls, p);
                p += 4;
            }
            n = p;
        }

    // Vertices go in before the triangles that index them, and normals and bounds are worked out
    // from the finished data.
    mesh.SetVertices(std::move(vertices));
    mesh.SetUvs(std::move(uvs));
    mesh.SetTriangles(std::move(floors), 0);
    mesh.SetTriangles(std::move(caps), 1);
    mesh.SetTriangles(std::move(walls), 2);
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

} // namespace Game::Services
