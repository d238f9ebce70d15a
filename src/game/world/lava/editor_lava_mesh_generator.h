#pragma once

#include "game/data/level_records.h"

#include <functional>
#include <vector>

namespace Engine {
class Mesh;
}

/// Makes the mesh of a road's lava pit from its lava grid: for every lava cell a sunken floor, a cap
/// at road level, and a wall on each side that borders a cell without lava. The mesh is in the road's
/// space: x across the road, centred on 0; y up, the pit stepY deep; z along the road, cell j centred
/// on offsetZ + j × stepZ. Its three submeshes are the floors, the caps and the walls.
///
///     auto grid = EditorLavaMeshGenerator::SampleGrid(9, road.Steps, 4, isLavaCell);
///     EditorLavaMeshGenerator::Generate(mesh, grid, stepX, stepY, stepZ, 0);
namespace Game::Services {

/// [column][row]: whether that lava cell holds lava.
using LavaGrid = std::vector<std::vector<bool>>;

class EditorLavaMeshGenerator {
public:
    /// Samples the ground cells (x, 0, z) of a road grid of maxX columns and the rows given, one in
    /// every step columns and rows: ⌈maxX ⁄ step⌉ columns of ⌈rows ⁄ step⌉ cells. Empty for a step
    /// below 1.
    static LavaGrid SampleGrid(int maxX, int rows, int step, const std::function<bool(int x, int z)>& isLava);
    /// The lava grid of a road record: its Lava objects on the ground. A road of Steps steps has step
    /// rows to a step, step × (Steps − 1) + 1 in all (more when its objects reach further).
    static LavaGrid SampleGrid(const DataTypes::RoadData& road, int maxX, int step);

    /// Rebuilds the mesh: vertices, one UV each (a floor's is its own x and z, all others 0), the three
    /// submeshes, normals and bounds. A grid without columns leaves it with no vertices.
    static void Generate(Engine::Mesh& mesh, const LavaGrid& cells, float stepX, float stepY, float stepZ,
                         float offsetZ);
};

} // namespace Game::Services
