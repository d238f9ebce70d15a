/*
 * Checks lava at three levels: the pit mesh made from a grid of cells, the controller's handling
 * of entries, damage and speed, and a loaded road where mesh, boxes and hero meet. The mesh tests
 * call the generator directly. LavaCounting raises box signals by hand with simulated time between
 * them, while LavaOnTheRoad loads a level and runs the hero through its boxes. Both fixtures fill
 * in their settings before the controllers start and count events in a map keyed by the event's
 * address. A grid's outer index is the column across the road, its inner index the row along it.
 */
#include "engine/physics/box_collider.h"
#include "engine/render/mesh.h"
#include "game/data/events.h"
#include "game/world/lava/editor_lava_mesh_generator.h"
#include "game/world/lava/lava_controller.h"
#include "game/world/lava/lava_meshes.h"
#include "level_scene.h"

#include <algorithm>

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Views::Gameplay;
using Game::Services::EditorLavaMeshGenerator;
using Game::Services::LavaGrid;
using namespace Testing;

namespace {

TEST(LavaPitMesh, FloorCapAndWallsOnlyWhereTheNeighbourHasNoLava)
{
    struct Case {
        const char* name;
        LavaGrid cells;
        // Vertices are 8 per cell, 4 for the floor and 4 for the cap, plus 4 per wall; the other
        // three numbers count indices, 6 per quad. The L has 3 cells with 12 sides, of which 2
        // pairs meet, so 8 walls remain: 3 × 8 + 8 × 4 = 56 vertices and 8 × 6 = 48 wall indices.
        size_t vertices, floor, cap, walls;
    };
    // One mesh takes every case in turn, from larger to smaller, as the editor redraws one road.
    const Case cases[] = {
        {"an L of three", {{true, true}, {true, false}}, 3 * 8 + 8 * 4, 18, 18, 8 * 6},
        {"two along z", {{true, true}}, 40, 12, 12, 36},
        {"two across", {{true}, {true}}, 40, 12, 12, 36},
        {"one", {{true}}, 24, 6, 6, 24},
        {"a gap between two", {{true, false, true}}, 48, 12, 12, 48},
        {"columns without lava", {{false, false}, {false, false}}, 0, 0, 0, 0},
        {"a road without lava", {}, 0, 0, 0, 0},
    };
    // Sharing one mesh shows that Generate replaces the old contents: anything left over from a
    // larger case would raise the counts of the next.
    Mesh mesh;
    for (const Case& c : cases) {
        EditorLavaMeshGenerator::Generate(mesh, c.cells, 3, 0.4f, 4, 0);
        EXPECT_EQ(mesh.Vertices().size(), c.vertices) << c.name;
        EXPECT_EQ(mesh.Uvs().size(), c.vertices) << c.name;
        EXPECT_EQ(mesh.SubmeshCount(), 3) << c.name;
        EXPECT_EQ(mesh.Triangles(0).size(), c.floor) << c.name;
        EXPECT_EQ(mesh.Triangles(1).size(), c.cap) << c.name;
        EXPECT_EQ(mesh.Triangles(2).size(), c.walls) << c.name;
    }
}

TEST(LavaPitMesh, CellsAreCentredAcrossTheRoadAndOnTheirRows)
{
    // MaxX 9 sampled every 4 columns gives 3 lava columns; 9 rows every 4 give 3 rows.
    const LavaGrid grid =
        EditorLavaMeshGenerator::SampleGrid(9, 9, 4, [](int x, int z) { return z == 4 * (x / 4); });
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[0], (std::vector<bool>{true, false, false}));
    EXPECT_EQ(grid[1], (std::vector<bool>{false, true, false}));
    EXPECT_EQ(grid[2], (std::vector<bool>{false, false, true}));

    const float stepX = 3, stepY = 0.4f, stepZ = 4, offsetZ = 1;
    Mesh mesh;
    EditorLavaMeshGenerator::Generate(mesh, grid, stepX, stepY, stepZ, offsetZ);
    // Cell i spans (i − 1.5 .. i − 0.5) × stepX across and offsetZ + (i ± 0.5) × stepZ along.
    const auto floor = mesh.Triangles(0);
    for (int cell = 0; cell < 3; ++cell) {
        Vec3 low(1e9f), high(-1e9f);
        for (size_t k = 0; k < 6; ++k) {
            const Vec3 v = mesh.Vertices()[floor[cell * 6 + k]];
            low = glm::min(low, v);
            high = glm::max(high, v);
            EXPECT_EQ(mesh.Uvs()[floor[cell * 6 + k]], Vec2(v.x, v.z)) << "a floor's UV is its place";
        }
        // With a step of 3 the cells span -4.5 to -1.5, -1.5 to 1.5 and 1.5 to 4.5 across. Along
        // the road, offset 1 and step 4 give -1 to 3, 3 to 7 and 7 to 11.
        EXPECT_FLOAT_EQ(low.x, (cell - 1.5f) * stepX) << "cell " << cell;
        EXPECT_FLOAT_EQ(high.x, (cell - 0.5f) * stepX) << "cell " << cell;
        EXPECT_FLOAT_EQ(low.z, offsetZ + (cell - 0.5f) * stepZ) << "cell " << cell;
        EXPECT_FLOAT_EQ(high.z, offsetZ + (cell + 0.5f) * stepZ) << "cell " << cell;
        EXPECT_FLOAT_EQ(low.y, -stepY);
        EXPECT_FLOAT_EQ(high.y, -stepY);
    }
    // Floors face up, into the pit; the caps lie at road level.
    EXPECT_GT(mesh.Normals()[floor[0]].y, 0.99f);
    for (const uint32_t index : mesh.Triangles(1))
        EXPECT_EQ(mesh.Vertices()[index].y, 0);
}

TEST(LavaPitMesh, SamplesOnlyTheRoadsLavaOnTheGroundAtEveryFourthCell)
{
    Game::DataTypes::RoadData road(3);
    road.Steps = 4; // rows 0 to 12
    using Game::DataTypes::LevelObjectType;
    for (const auto& [type, at] : std::initializer_list<std::pair<LevelObjectType, Vec3>>{
             {LevelObjectType::Lava, {0, 0, 0}},
             {LevelObjectType::Lava, {8, 0, 12}},
             {LevelObjectType::Lava, {4, 1, 4}},  // above the ground
             {LevelObjectType::Lava, {2, 0, 8}},  // between lava columns
             {LevelObjectType::MobA, {4, 0, 8}}}) // not lava
        road.Objects().emplace_back(type, at);
    // Rows 0 to 12 sampled every 4 give 4 rows per column. Lava at (8, 0, 12) lands in column 8 /
    // 4 = 2, row 12 / 4 = 3, while lava at x 2 is dropped, not rounded to a neighbouring column.
    const LavaGrid grid = EditorLavaMeshGenerator::SampleGrid(road, 9, 4);
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[0], (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(grid[1], (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(grid[2], (std::vector<bool>{false, false, false, true}));
}

/// The lava controller alone, with two boxes that the test enters and leaves by their signals.
class LavaCounting : public FrameworkTest {
protected:
    LavaCounting()
    {
        settings.DamageTime = 0.5f;
        settings.FeedbackTime = 0.2f;
        settings.HeroSpeedMultiplier = 0.6f;
        context = &StartContext([this](TestContext& c) {
            c.BindInstance(model);
            c.BindInstance(settings);
            c.BindEmptyList<LavaColliderView>();
            c.BindController<Game::Controllers::Gameplay::LavaController>();
        });
        for (const char* name : {"A", "B"}) {
            Entity& cell = Entity::Create(name);
            auto& box = cell.Add<BoxCollider>();
            boxes.push_back(&cell.Add<LavaColliderView>({._collider = box}));
        }
        // The bound list starts out empty and is filled before Loaded is raised, so both boxes are
        // in it when the controller hears of the level.
        context->Get<std::vector<LavaColliderView*>>() = boxes;
        for (const auto* event :
             {&Events::LavaEnter, &Events::LavaExit, &Events::LavaDamage, &Events::LavaFeedback})
            context->Root().AddListener(*event, [this, event] { ++counts[event]; });
        context->DispatchEvent(LevelEvents::Loaded);
    }

    // The map gives 0 for an event that has not fired yet, so no count has to be set up first.
    int Count(const Game::Constants::CorvixEvent<>& event) { return counts[&event]; }
    float Speed() const { return model.HeroSpeedMultipliers.at(0)->Value; }

    Game::Configs::LavaSettings settings;
    Game::Models::GameModel model;
    TestContext* context = nullptr;
    std::vector<LavaColliderView*> boxes;
    std::map<const void*, int> counts;
};

TEST_F(LavaCounting, CrossingFromBoxToBoxIsOneStayInLava)
{
    boxes[0]->TriggerEnter.Invoke();
    RunFrames(1);
    EXPECT_FLOAT_EQ(Speed(), 0.6f);
    // The second box is entered before the first is left, so the number of boxes the hero is in
    // goes 1, 2, 1 and does not touch 0 until the last exit. That is what makes it one stay.
    boxes[1]->TriggerEnter.Invoke();
    boxes[0]->TriggerExit.Invoke();
    RunFrames(1);
    EXPECT_FLOAT_EQ(Speed(), 0.6f) << "still in the second box";
    boxes[1]->TriggerExit.Invoke();
    RunFrames(1);
    EXPECT_EQ(Count(Events::LavaEnter), 1);
    EXPECT_EQ(Count(Events::LavaExit), 1);
    EXPECT_FLOAT_EQ(Speed(), 1);
}

TEST_F(LavaCounting, HurtsAtOnceThenEveryDamageTimeAndAgainAtOnceAfterLeaving)
{
    boxes[0]->TriggerEnter.Invoke();
    // 2.5 × 0.5 = 1.25 seconds, which holds damage at 0, 0.5 and 1 and ends well clear of the next
    // tick at 1.5. Feedback has 1.25 / 0.2 = 6.25 periods in that time.
    RunSeconds(2.5f * settings.DamageTime);
    EXPECT_EQ(Count(Events::LavaDamage), 3) << "at once, after DamageTime and after twice it";
    // Pulses every FeedbackTime of unscaled time, to within a frame.
    EXPECT_GE(Count(Events::LavaFeedback), 5);
    EXPECT_LE(Count(Events::LavaFeedback), 6);

    boxes[0]->TriggerExit.Invoke();
    // The old stay's next tick would be due about 0.25 seconds later; these few frames end before
    // it, so the fourth tick comes from the new stay.
    RunFrames(3);
    boxes[0]->TriggerEnter.Invoke();
    RunFrames(1);
    EXPECT_EQ(Count(Events::LavaDamage), 4) << "a new stay starts with a tick";
}

TEST_F(LavaCounting, RageModeSuspendsTheSlowDownAndTheDamageWithoutForgettingTheStay)
{
    boxes[0]->TriggerEnter.Invoke();
    RunFrames(1);
    ASSERT_EQ(Count(Events::LavaDamage), 1);
    model.IsRageMode = true;
    RunSeconds(3 * settings.DamageTime);
    EXPECT_EQ(Count(Events::LavaDamage), 1);
    EXPECT_FLOAT_EQ(Speed(), 1);

    model.IsRageMode = false;
    // These 0.6 seconds must bring exactly one tick. Damage at the very end of rage mode and again
    // 0.5 seconds later would make the count 3.
    RunSeconds(settings.DamageTime + 0.1f);
    EXPECT_EQ(Count(Events::LavaDamage), 2) << "still in lava when rage mode ends";
    EXPECT_FLOAT_EQ(Speed(), 0.6f);
}

TEST_F(LavaCounting, AnExitAfterARestartLeavesTheNextPitHarmful)
{
    boxes[0]->TriggerEnter.Invoke();
    RunFrames(1);
    context->DispatchEvent(LevelEvents::Restart);
    EXPECT_FLOAT_EQ(Speed(), 1);
    // The hero is taken back to the start, out of the box it stood in.
    boxes[0]->TriggerExit.Invoke();
    // The exit belongs to a stay that the restart has already ended. Were it counted, the counter
    // would fall to -1, the next entry would only bring it back to 0, and that pit would do no
    // harm.
    EXPECT_EQ(context->Find<Game::Controllers::Gameplay::LavaController>().LavaCounter(), 0);

    boxes[1]->TriggerEnter.Invoke();
    RunFrames(1);
    EXPECT_EQ(Count(Events::LavaEnter), 2);
    EXPECT_EQ(Count(Events::LavaDamage), 2);
    EXPECT_FLOAT_EQ(Speed(), 0.6f);

    // Once cleared, the level's boxes no longer report.
    context->DispatchEvent(LevelEvents::Clear);
    boxes[0]->TriggerEnter.Invoke();
    EXPECT_EQ(Count(Events::LavaEnter), 2);
}

/// A built road with lava on the game's grid, and a hero that runs through it.
class LavaOnTheRoad : public LevelScene {
protected:
    LavaOnTheRoad()
    {
        heroSettings.SpeedScale = 2;
        settings.LavaStepX = 1.5f; // three lava columns as wide as the 9 columns of 0.5
        settings.LavaStepY = 0.4f;
        // Longer than the runs through the lava in these tests, so a stay gives only the damage of
        // its first moment.
        lava.DamageTime = 10;
        lava.FeedbackTime = 10;
        lava.HeroSpeedMultiplier = 0.5f;
        moreBindings = [this](TestContext& c) {
            c.BindInstance(lava);
            c.BindController<Game::Controllers::Gameplay::LavaController>();
        };
        // The pits lie in lava columns 0, 0, 1 and 2, and the first two share an edge. They are
        // listed column by column and by row within a column, as the mesh orders its cells; the
        // test that pairs boxes with cells by index relies on this.
        UseLevels(Levels({{1}}) + R"(, "_roads": [)" +
                  Road(1, "Flat", 4,
                       {{"Lava", 0, 0, 0}, {"Lava", 0, 0, 4}, {"Lava", 4, 0, 8}, {"Lava", 8, 0, 12}}, "Left",
                       true) +
                  "]");
        Start();
        for (const auto* event : {&Events::LavaEnter, &Events::LavaExit, &Events::LavaDamage})
            context->Root().AddListener(*event, [this, event] { ++counts[event]; });
        Load(0);
    }

    Game::Configs::LavaSettings lava;
    std::map<const void*, int> counts;
};

TEST_F(LavaOnTheRoad, EachPitCellLiesExactlyOverItsBox)
{
    ASSERT_EQ(List<LavaView>().size(), 1u);
    const LavaView& view = *List<LavaView>()[0];
    const auto& boxes = List<LavaColliderView>();
    ASSERT_EQ(boxes.size(), 4u);
    // The key road comes first on level 0; the road's grid starts RoadStartSize into the road.
    const float gridStart = (settings.KeySegmentSize + settings.RoadStartSize) * heroSettings.SpeedScale;
    EXPECT_FLOAT_EQ(view.GetEntity().LocalPosition().z, gridStart);
    const Mesh& mesh = *view.Mesh();
    const auto floor = mesh.Triangles(0);
    // Six indices make the floor of one cell, so this demands one box per drawn cell and keeps the
    // indexing in the loop within the list.
    ASSERT_EQ(floor.size(), boxes.size() * 6);
    for (size_t cell = 0; cell < boxes.size(); ++cell) {
        Vec3 low(1e9f), high(-1e9f);
        for (size_t k = 0; k < 6; ++k) {
            // Adding the position alone is enough to reach world space only while the view is
            // neither rotated nor scaled.
            const Vec3 v = mesh.Vertices()[floor[cell * 6 + k]] + view.GetEntity().Position();
            low = glm::min(low, v);
            high = glm::max(high, v);
        }
        const Vec3 centre = boxes[cell]->GetEntity().Position();
        const Vec3 size = boxes[cell]->Collider().Size();
        EXPECT_NEAR(centre.x, (low.x + high.x) / 2, 1e-4f) << "cell " << cell;
        EXPECT_NEAR(centre.z, (low.z + high.z) / 2, 1e-4f) << "cell " << cell;
        // Full length lets the boxes of neighbouring rows touch, so a run along a column meets no
        // gap. Across, a cell 1.5 wide gets a box 1.2 wide.
        EXPECT_NEAR(size.z, high.z - low.z, 1e-4f) << "as long as the cell";
        EXPECT_NEAR(size.x, high.x - low.x - 0.3f, 1e-4f) << "a little narrower than the cell";
        EXPECT_NEAR(low.y, -settings.LavaStepY, 1e-5f);
    }
}

TEST_F(LavaOnTheRoad, AChangedRoadGetsANewMeshAndAnUnchangedOneKeepsItsOwn)
{
    const auto resource = [] { return Resources::Load<Mesh>("Meshes/lava_mesh_1"); };
    // Holding on to the old mesh keeps its memory from being reused, so a new mesh cannot land at
    // the same address and pass for the old one.
    const std::shared_ptr<Mesh> first = resource();
    EXPECT_EQ(resource(), first) << "the same cells make no new mesh";
    const size_t shown = List<LavaView>()[0]->Mesh()->Triangles(0).size();

    // The road saved again with one more cell.
    levels.GetRoadData(1)->Objects().emplace_back(Game::DataTypes::LevelObjectType::Lava, Vec3(8, 0, 0));
    Load(0);
    EXPECT_NE(resource(), first);
    EXPECT_EQ(List<LavaView>()[0]->Mesh()->Triangles(0).size(), shown + 6) << "the new cell is drawn";
    RunFrames(1);
    for (LavaColliderView* box : List<LavaColliderView>())
        EXPECT_TRUE(box->GetEntity().Find("Bubbles")->Get<ParticleSystem>()->IsPlaying())
            << "bubbling again after its pool gave it back";
}

TEST_F(LavaOnTheRoad, AGameSceneLoadedAgainKeepsTheMeshesServedUntilTheLastBuilderGoes)
{
    const auto resource = [] { return Resources::Load<Mesh>("Meshes/lava_mesh_1"); };
    // The next scene's builder starts before this one is disposed.
    Game::Services::LavaMeshes::Serve(levels, settings);
    // The loaded scene already serves these levels, so there are two users after the extra Serve,
    // one after this Forget and none after the next; only then does loading fail.
    Game::Services::LavaMeshes::Forget(levels);
    EXPECT_TRUE(resource());
    Game::Services::LavaMeshes::Forget(levels);
    EXPECT_THROW(resource(), std::exception) << "nothing serves a road's pit any more";
    // Restores the entry that the scene's own builder still has to give up when it is disposed.
    Game::Services::LavaMeshes::Serve(levels, settings);
}

TEST_F(LavaOnTheRoad, RunningThroughTwoCellsInARowIsOneStay)
{
    const auto& boxes = List<LavaColliderView>();
    const float x = boxes[0]->GetEntity().Position().x;
    RunHeroTo({x, 0.3f, boxes[0]->GetEntity().Position().z}, {x, 0.3f, 0});
    EXPECT_EQ(counts[&Events::LavaEnter], 1);
    EXPECT_EQ(counts[&Events::LavaDamage], 1);
    EXPECT_FLOAT_EQ(model.HeroSpeedMultipliers.at(0)->Value, 0.5f);
    // On through the second cell and out beyond it.
    RunHeroTo({x, 0.3f, boxes[1]->GetEntity().Position().z + boxes[1]->Collider().Size().z});
    // The run ended at the second box's centre plus its full length, half a box past its far edge,
    // so the hero is out and the stay has ended. Passing into the second cell on the way added no
    // entry.
    EXPECT_EQ(counts[&Events::LavaEnter], 1);
    EXPECT_EQ(counts[&Events::LavaExit], 1);
    EXPECT_FLOAT_EQ(model.HeroSpeedMultipliers.at(0)->Value, 1);
}

} // namespace
