#pragma once

#include "game/data/build_level_settings.h"
#include "game/data/levels_data.h"

#include <string>

/// Serves the mesh resources "Meshes/lava_mesh_{id}": the pit of the road with that id, made on
/// demand from the road's lava cells by the pit generator. Cells are sampled every GridStep columns and
/// rows of the road's grid; a cell is 4 × GridSizeZ long and LavaStepX wide, the pit LavaStepY deep,
/// and cell 0 is centred on the start of the road's grid. A mesh is kept for its road until the road's
/// cells or the steps change: a road saved again with other lava gets a new one.
///
///     Services::LavaMeshes::Serve(levelsData, buildLevelSettings);
///     auto mesh = Engine::Resources::Load<Engine::Mesh>(fmt::format(LavaMeshes::Path, road.Id()));
namespace Game::Services {

class LavaMeshes {
public:
    static constexpr const char* Path = "Meshes/lava_mesh_{0}";
    static constexpr int GridStep = 4;

    /// From now on the meshes are made from this database and these settings, which must outlive the
    /// serving; another database drops the meshes kept so far.
    static void Serve(const DataTypes::LevelsData& levels, const Configs::BuildLevelSettings& settings);
    /// Stops serving from that database once each Serve of it has been matched by a Forget.
    static void Forget(const DataTypes::LevelsData& levels);
};

} // namespace Game::Services
