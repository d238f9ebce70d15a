/*
 * Checks meshes baked from an animation clip against the live animation system. The first test
 * ties PoseJoints to the pose that a player gives a skinned model, the second checks how a time
 * picks a frame and that the frames differ, and the third lets a player drive a renderer through
 * engine frames. The fixture loads the model before the clip, because the clip is looked up in it.
 */
#include "engine/animation/animation_player.h"
#include "engine/animation/baked_clip.h"
#include "engine/animation/skinned_model.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/entity.h"
#include "engine/storage/resources.h"
#include "support/engine_test.h"

#include <cmath>

using namespace Engine;
using namespace Testing;

namespace {

class BakedClips : public EngineTest {
protected:
    std::shared_ptr<Model> model = Resources::Load<Model>("stickman_hero");
    std::shared_ptr<AnimationClip> idle = model->FindClip("Idle_Mob");
};

TEST_F(BakedClips, PoseTheJointsAsThePlayerDoes)
{
    Entity& mob = Entity::Create("Mob");
    // PoseJoints is given no entity, so the two can match here only if the joint matrices leave
    // out where the mob stands.
    mob.SetPosition({3, 0, 7});
    auto& skinned = mob.Add<SkinnedModel>(model, "Low");
    AnimationState& state = mob.Add<AnimationPlayer>().Play({.clip = idle, .fadeDuration = 0});
    state.SetSpeed(0);
    for (const float time : {0.0f, 0.3f, 0.55f}) {
        state.SetTime(time);
        // A step of zero applies the pose without moving the time just set.
        RunFrames(1, 0);
        const std::vector<Mat4> played = skinned.JointMatrices();
        const std::vector<Mat4> posed = PoseJoints(*model, *idle, time);
        ASSERT_EQ(posed.size(), played.size());
        float largest = 0;
        for (size_t joint = 0; joint < posed.size(); ++joint)
            for (int column = 0; column < 4; ++column)
                largest = std::max(largest, glm::length(posed[joint][column] - played[joint][column]));
        EXPECT_LT(largest, 1e-4f) << "at " << time << " s";
    }
}

TEST_F(BakedClips, LoopOverTheirFramesAndMoveTheMesh)
{
    const BakedClip baked(*model, *model->FindMesh("Low"), *idle, 30);
    ASSERT_EQ(baked.FrameCount(), 24u); // 0.8 s
    const float length = baked.Length();
    EXPECT_EQ(baked.At(0).get(), baked.Frame(0).get());
    // 0.51 of 24 frames is 12.24, which falls in frame 12.
    EXPECT_EQ(baked.At(length * 0.51f).get(), baked.Frame(12).get());
    // Times in the middle of a frame, a few loops on and one back.
    for (const float time : {0.12f, 0.46f, 0.78f}) {
        // 0.12 s is 3.6 frames in, so the rounding from adding whole lengths can't tip it into a
        // neighbouring frame.
        EXPECT_EQ(baked.At(time + length * 3).get(), baked.At(time).get()) << time;
        EXPECT_EQ(baked.At(time - length).get(), baked.At(time).get()) << time;
    }
    // NaN stays NaN through arithmetic and has no valid conversion to an index, so it needs an
    // answer of its own.
    EXPECT_EQ(baked.At(std::nanf("")).get(), baked.Frame(0).get());
    // A still mesh, the shape of the model's, that the clip moves.
    const Mesh& first = *baked.Frame(0);
    const Mesh& middle = *baked.Frame(12);
    EXPECT_FALSE(first.IsSkinned());
    EXPECT_EQ(first.Vertices().size(), model->FindMesh("Low")->vertices.size());
    EXPECT_EQ(first.SubmeshCount(), 2);
    float moved = 0;
    for (size_t vertex = 0; vertex < first.Vertices().size(); ++vertex)
        moved = std::max(moved, glm::length(first.Vertices()[vertex] - middle.Vertices()[vertex]));
    EXPECT_GT(moved, 0.1f);
    EXPECT_THROW(BakedClip(*model, *model->FindMesh("Low"), *idle, 0), std::invalid_argument);
}

TEST_F(BakedClips, APlayerShowsItsOwnTimeOnItsRenderer)
{
    auto baked = std::make_shared<const BakedClip>(*model, *model->FindMesh("Low"), *idle, 30);
    auto shadow = std::make_shared<const BakedClip>(*model, *model->FindMesh("Far"), *idle, 30);
    Entity& mob = Entity::Create("Mob");
    auto& renderer = mob.Add<MeshRenderer>();
    auto& player = mob.Add<BakedClipPlayer>(baked, shadow);
    player.speed = 2;
    player.time = 0.31f;
    RunFrames(6); // 0.1 s at double speed
    EXPECT_EQ(renderer.mesh.get(), baked->At(0.51f).get());
    EXPECT_EQ(renderer.shadowMesh.get(), shadow->At(0.51f).get());
    // 0.51 s is 15.3 frames in and 0.31 s is 9.3, so a player that stood still would be caught
    // here.
    EXPECT_NE(renderer.mesh.get(), baked->At(0.31f).get());
    // 12 frames add 0.4 s of clip time: 0.91 less the length of 0.8 leaves 0.11.
    RunFrames(12); // past the end, round to the start
    EXPECT_EQ(renderer.mesh.get(), baked->At(0.11f).get());
}

} // namespace
