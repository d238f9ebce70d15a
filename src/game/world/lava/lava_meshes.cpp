/*
 * Registers a mesh source that answers a resource path by parsing the road id, sampling that
 * road's lava and building or reusing its mesh. Serve and Forget set and count the database in
 * use, and Find reads that shared state at each request.
 */
#include "game/world/lava/lava_meshes.h"

#include "engine/core/per_run.h"
#include "engine/render/mesh.h"
#include "engine/storage/resources.h"
#include "game/world/lava/editor_lava_mesh_generator.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <memory>
#include <utility>

namespace Game::Services {

namespace {

constexpr std::string_view Prefix = "Meshes/lava_mesh_";

// A built mesh with the cells and steps it was built from, which decide whether it can be reused.
struct Made {
    LavaGrid cells;
    Engine::Vec3 steps;
    std::shared_ptr<Engine::Mesh> mesh;
};

struct Served {
    bool isRegistered = false;
    const DataTypes::LevelsData* levels = nullptr;
    const Configs::BuildLevelSettings* settings = nullptr;
    /// How many builders serve from the database: a scene loaded again may start before the last one
    /// has gone.
    int servings = 0;
    std::map<int, Made> made;
};

std::shared_ptr<Engine::Mesh> Find(Served& served, const std::string& path)
{
    if (!served.levels || !path.starts_with(Prefix))
        return nullptr;
    int id = 0;
    const char* end = path.data() + path.size();
    const auto [rest, error] = std::from_chars(path.data() + Prefix.size(), end, id);
    // The whole remainder must be a number: "lava_mesh_12" gives 12, while "lava_mesh_12a" finds
    // nothing.
    if (error != std::errc() || rest != end || !served.levels->HasRoadData(id))
        return nullptr;

    const Configs::BuildLevelSettings& settings = *served.settings;
    const DataTypes::RoadData& road = *served.levels->GetRoadData(id);
    LavaGrid cells = EditorLavaMeshGenerator::SampleGrid(road, static_cast<int>(settings.GridCellsX),
                                                         LavaMeshes::GridStep);
    const Engine::Vec3 steps(settings.LavaStepX, settings.LavaStepY,
                             LavaMeshes::GridStep * settings.GridSizeZ);
    Made& made = served.made[id];
    // The cells are sampled on every request, so an edited road is noticed; only the mesh building
    // is saved.
    if (made.mesh && made.cells == cells && made.steps == steps)
        return made.mesh;
    auto mesh = std::make_shared<Engine::Mesh>(fmt::format("lava_mesh_{}", id));
    EditorLavaMeshGenerator::Generate(*mesh, cells, steps.x, steps.y, steps.z, 0);
    // A new mesh replaces the kept one instead of rewriting it, so holders of the old mesh keep it
    // unchanged.
    made = {std::move(cells), steps, mesh};
    return mesh;
}

} // namespace

void LavaMeshes::Serve(const DataTypes::LevelsData& levels, const Configs::BuildLevelSettings& settings)
{
    Served& served = Engine::PerRun<Served>();
    // Compared before the new pointer is stored. Starting the count afresh means a late Forget of
    // the old database changes nothing.
    if (served.levels != &levels) {
        served.made.clear();
        served.servings = 0;
    }
    served.servings += 1;
    served.levels = &levels;
    served.settings = &settings;
    // Registered once and left in place; after the last Forget, Find sees no database and returns
    // null.
    if (!std::exchange(served.isRegistered, true))
        Engine::Resources::AddSource<Engine::Mesh>(
            [](const std::string& path) { return Find(Engine::PerRun<Served>(), path); });
}

void LavaMeshes::Forget(const DataTypes::LevelsData& levels)
{
    Served& served = Engine::PerRun<Served>();
    // Another database returns before the count is lowered. After two Serves, the first Forget
    // leaves 1 and the second clears everything.
    if (served.levels != &levels || --served.servings > 0)
        return;
    served.levels = nullptr;
    served.settings = nullptr;
    served.made.clear();
}

} // namespace Game::Services
