/*
 * Loads the real main scene and compares what it built for its first level with the level data it
 * was built from. The test waits until mobs appear, counts the mob objects in the data itself, and
 * sets that number against the mobs and eggs found in the scene. It then looks at the layer of the
 * mobs and at the parts of the track's mesh.
 */
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "game/data/layers.h"
#include "game/data/levels_data.h"
#include "game/world/eggs/egg_view.h"
#include "game/world/level/path_view.h"
#include "game/world/mobs/mob_view.h"
#include "host/stand_in.h"
#include "scenes/main/main_scene.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Game::DataTypes;
using namespace Game::Views::Gameplay;

namespace {

using LevelObjects = Testing::EngineTest;

/// The game scene builds the first level from the shipped database with the real templates: every
/// mob of its roads stands in the mobs' container, or has given its place to an egg, and the track is one
/// mesh of three submeshes.
TEST_F(LevelObjects, TheGameSceneBuildsTheFirstLevelFromTheShippedDatabase)
{
    Host::InstallStandIn(Testing::AssetsFolder() + "/hosts/default.json");
    Scenes::Register("Main", GameScenes::BuildMainScene);
    Scenes::Load("Main", LoadMode::Single);
    Entity* mobs = nullptr;
    ASSERT_TRUE(RunUntil([&mobs] {
        // The level may not exist during the first tries, so it is looked up before its child is
        // asked for.
        mobs = Scenes::FindEntity("Level") ? Scenes::FindEntity("Level")->Find("Mobs") : nullptr;
        return mobs && !mobs->Children().empty();
    }));

    const auto levels = Resources::Load<LevelsData>("levels");
    size_t expected = 0;
    for (const auto& segment : levels->GetLevelData(0, Game::Constants::LevelType::Regular)->Segments)
        for (const auto& object : levels->GetRoadData(segment.Value())->Objects())
            expected += object.Type() == LevelObjectType::MobA || object.Type() == LevelObjectType::MobB ||
                        object.Type() == LevelObjectType::MobC;
    const auto placed = mobs->FindAllInChildren<MobView>(Search::ActiveOnly);
    const auto eggs =
        Scenes::FindEntity("Level")->Find("Eggs")->FindAllInChildren<EggView>(Search::ActiveOnly);
    EXPECT_LE(eggs.size(), 1u);
    // An egg stands in for one mob, so 40 objects would give 40 mobs, or 39 and an egg.
    EXPECT_EQ(placed.size() + eggs.size(), expected);
    for (const MobView* mob : placed)
        EXPECT_EQ(mob->GetEntity().Layer(), Game::Layers::Mobs);

    const PathView* path = Scenes::FindEntity("Level")->FindInChildren<PathView>();
    ASSERT_TRUE(path && path->Mesh());
    EXPECT_EQ(path->Mesh()->SubmeshCount(), 3);
    for (int submesh = 0; submesh < 2; ++submesh)
        EXPECT_FALSE(path->Mesh()->Triangles(submesh).empty()) << submesh;
    EXPECT_TRUE(path->Mesh()->Triangles(2).empty()) << "no lava in the first level";
    RunFrames(2);
}

} // namespace
