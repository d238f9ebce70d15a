#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "game/data/wall_settings.h"
#include "game/services/wall_builder.h"
#include "scenes/templates/level_templates.h"
#include "support/engine_test.h"

#include <cmath>
#include <set>
#include <tuple>

using namespace Engine;
using namespace Game::Views::Gameplay;

namespace {

using WallObjects = Testing::EngineTest;

/// The shipped walls, from the game's own record and templates: the loose bricks of a hit wall are
/// drawn as instances of one mesh and one material in the record's paints, the whole walls of one
/// height share one mesh with those paints in its vertices, and the trigger covers what is drawn.
TEST_F(WallObjects, ShippedBricksShareOneMeshAndMaterialAndTheWallsTriggerFitsThem)
{
    auto settings = std::make_shared<Game::Configs::WallSettings>(
        *Game::Configs::LoadSettings<Game::Configs::WallSettings>());
    settings->BrickMesh = GameScenes::BrickMesh(*settings);
    settings->WallTemplate = GameScenes::WallTemplate(*settings);
    settings->BrickTemplate = GameScenes::BrickTemplate(*settings);
    ASSERT_FALSE(settings->BrickColors.empty());

    Entity& level = Entity::Create("Level");
    auto& view =
        level.Add<LevelView>({level.AddChild("Path"), level.AddChild("Obstacles"), level.AddChild("Mobs"),
                              level.AddChild("Items"), level.AddChild("Lava"), level.AddChild("Eggs")});
    std::vector<WallView*> walls;
    Game::Services::WallBuilder builder(view, walls, *settings);
    const int rows = settings->MaxWallSize - 1;
    WallView& first = builder.CreateWall(30);
    first.Initialize(10, 4, builder, rows);
    WallView& second = builder.CreateWall(60);
    second.Initialize(10, 4, builder, rows);
    EXPECT_EQ(first.GetEntity().Get<MeshRenderer>()->mesh, second.GetEntity().Get<MeshRenderer>()->mesh);
    EXPECT_EQ(first.GetEntity().Get<MeshRenderer>()->mesh->Colors().size(),
              first.GetEntity().Get<MeshRenderer>()->mesh->Vertices().size());

    first.SetBreakable(settings->HighLevelMass);
    std::set<const Mesh*> meshes;
    std::set<const Material*> materials;
    std::set<std::tuple<int, int, int>> paints;
    for (BrickView* brick : first.Bricks) {
        EXPECT_TRUE(brick->GetEntity().IsActiveInHierarchy());
        meshes.insert(brick->MeshRenderer.mesh.get());
        materials.insert(brick->MeshRenderer.materials.at(0).get());
        const Color paint = InstanceColor(*brick->MeshRenderer.materials[0], &brick->MeshRenderer.properties);
        paints.emplace(std::lround(paint.r * 255), std::lround(paint.g * 255), std::lround(paint.b * 255));
    }
    EXPECT_EQ(meshes.size(), 1u);
    EXPECT_EQ(materials.size(), 1u);
    EXPECT_EQ(paints.size(), settings->BrickColors.size()) << "every paint of the record shows";

    // The whole wall's trigger covers its mesh, a little more at most.
    const Bounds& drawn = second.GetEntity().Get<MeshRenderer>()->mesh->GetBounds();
    const BoxCollider& trigger = *second.GetEntity().Get<BoxCollider>();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(trigger.Size()[axis] + 1e-4f, drawn.Size()[axis]) << axis;
        EXPECT_LE(trigger.Size()[axis], drawn.Size()[axis] * 1.1f) << axis;
        EXPECT_NEAR(trigger.Center()[axis], drawn.Center()[axis], 0.05f) << axis;
    }
}

} // namespace
