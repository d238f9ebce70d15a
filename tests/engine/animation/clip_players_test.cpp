/*
 * Checks the two components that play clips on an entity's children: one that plays clips by name,
 * and one that moves through a graph of states on triggers. The clips are made in code and move a
 * child called "Lid" along y, so a test can read the pose back as one number. Both fixture
 * entities are fresh for each test, and time moves on only through RunFrames, except where a pose
 * is applied directly.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Testing;

namespace {

/// Moves "Lid" up in y from `from` to `to` over the length.
std::shared_ptr<AnimationClip> Lift(std::string name, float from, float to, float length = 1,
                                    bool isLooping = false)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->isLooping = isLooping;
    // The track finds its node by name, and its two keys make the height at a fraction t of the
    // length from + t * (to - from).
    clip->tracks.push_back(
        {.target = "Lid", .positionTimes = {0, length}, .positions = {{0, from, 0}, {0, to, 0}}});
    // Comes last, once the track is in: nothing here sets the clip's own length.
    clip->Finish();
    return clip;
}

class ClipPlayers : public EngineTest {
protected:
    float LidY() const { return lid.LocalPosition().y; }

    Entity& chest = Entity::Create("Chest");
    // Has to stay below chest, since members are initialized in the order they are declared.
    Entity& lid = chest.AddChild("Lid");
};

TEST_F(ClipPlayers, TheSimplePlayerPlaysByNameAndHoldsAFrozenFrame)
{
    auto& player = chest.Add<ClipPlayer>();
    player.AddClip(Lift("Idle_Mob", 0, 1, 1, true)).AddClip(Lift("Collapse", 2, 3));

    // Frozen on the first frame of "Collapse", as a collected mob's reset leaves it.
    AnimationState& collapse = *player.State("Collapse");
    // With a speed of 0 the 30 frames below leave the time at 0, so the lid stays at the clip's
    // starting height of 2.
    collapse.SetSpeed(0);
    collapse.SetTime(0);
    ASSERT_TRUE(player.Play("Collapse"));
    RunFrames(30);
    EXPECT_FLOAT_EQ(LidY(), 2);

    // Playing another stops and rewinds it.
    player.State("Idle_Mob")->SetTime(0.5f);
    // Play keeps a time set beforehand: the lid stands at 0.5, not at the clip's start.
    player.Play("Idle_Mob");
    RunFrames(1, 0);
    EXPECT_FLOAT_EQ(LidY(), 0.5f);
    EXPECT_FALSE(player.IsPlaying("Collapse"));
    EXPECT_EQ(collapse.Time(), 0);

    // Posed by normalized time with nothing moving, as the breaking wall and the ragdoll rig do.
    player.Stop();
    // Set after Stop, so that stopping can't undo it.
    collapse.SetNormalizedTime(0.25f);
    player.Play("Collapse");
    // Poses the lid at once, without a frame: 2 + 0.25 * (3 - 2) = 2.25.
    player.Apply();
    EXPECT_FLOAT_EQ(LidY(), 2.25f);

    // Stopped, the lid goes back to where it stood before any clip moved it.
    Entity& other = Entity::Create("Box");
    // The clip stays between 0 and 1, so a height of 7 can come only from the remembered pose.
    Entity& otherLid = other.AddChild("Lid", {0, 7, 0});
    auto& fresh = other.Add<ClipPlayer>();
    fresh.AddClip(Lift("Open", 0, 1)).Play("Open");
    RunFrames(10);
    fresh.Stop();
    RunFrames(1);
    EXPECT_FLOAT_EQ(otherLid.LocalPosition().y, 7);

    EXPECT_FALSE(player.Play("Moonwalk"));
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST_F(ClipPlayers, UnscaledPlayersRunWhileTheGameIsFrozen)
{
    auto& scaled = chest.Add<ClipPlayer>();
    scaled.AddClip(Lift("Open", 0, 1)).Play("Open");
    Entity& button = Entity::Create("Button");
    button.AddChild("Lid");
    auto& unscaled = button.Add<ClipPlayer>();
    unscaled.SetUnscaledTime(true);
    unscaled.AddClip(Lift("Pressed", 0, 1)).Play("Pressed");
    Time::SetScale(0);
    // 30 frames are 0.5 s of real time, half of the clip that doesn't loop, so the time read below
    // hasn't wrapped.
    RunFrames(30);
    EXPECT_EQ(scaled.State("Open")->Time(), 0);
    EXPECT_NEAR(unscaled.State("Pressed")->Time(), 0.5f, 1e-4f);
}

/// Notes what a state behaviour is told.
struct Notes : AnimatorStateBehaviour {
    // Belongs to the test, so it has to outlive the calls made to this behaviour.
    Texts& notes;
    explicit Notes(Texts& notes) : notes(notes) {}
    void StateEntered(const AnimatorStateInfo&) override { notes.push_back("entered"); }
    void StateUpdated(const AnimatorStateInfo& state) override
    {
        // A run of updates leaves one note, so the expected list doesn't depend on how many frames
        // the state lasts.
        if (notes.empty() || notes.back() != "updated")
            notes.push_back("updated");
        lastTime = state.normalizedTime;
    }
    void StateExited(const AnimatorStateInfo&) override { notes.push_back("exited"); }
    float lastTime = 0;
};

TEST_F(ClipPlayers, TheAnimatorFollowsTriggersAndGoesOnFromEndedStates)
{
    auto graph = std::make_shared<AnimatorGraph>();
    graph->states = {{.name = "Closed", .clip = Lift("Closed", 0, 0, 1, true)},
                     {.name = "ChestDamage", .clip = Lift("Shake", 0, 0.5f, 0.5f), .next = "Closed"},
                     {.name = "ChestOpen", .clip = Lift("Open", 0, 2)}};
    // "ChestOpen" is taken from "Closed" alone, while "Restart" names no state to leave and is
    // taken from "ChestOpen" below.
    graph->transitions = {
        {.from = "Closed", .trigger = "ChestDamage", .to = "ChestDamage", .fadeDuration = 0},
        {.from = "Closed", .trigger = "ChestOpen", .to = "ChestOpen", .fadeDuration = 0},
        {.trigger = "Restart", .to = "Closed", .fadeDuration = 0}};
    auto& animator = chest.Add<Animator>(graph);
    Texts notes;
    auto damage = std::make_shared<Notes>(notes);
    animator.AddBehaviour("ChestDamage", damage);
    EXPECT_EQ(animator.CurrentStateInfo().shortNameHash, Animator::Hash("Closed"));

    animator.SetTrigger("ChestDamage");
    EXPECT_EQ(animator.CurrentStateInfo().shortNameHash, Animator::Hash("Closed"))
        << "taken in the animation step";
    RunFrames(1);
    EXPECT_EQ(animator.CurrentStateInfo().shortNameHash, Animator::Hash("ChestDamage"));
    EXPECT_FALSE(animator.CurrentStateInfo().isLooping);

    // A trigger that the current state cannot take waits for one that can.
    animator.SetTrigger("ChestOpen");
    // With the frame before, 21 / 60 = 0.35 s have gone by, which is still inside the shake of 0.5
    // s.
    RunFrames(20);
    EXPECT_EQ(animator.CurrentStateInfo().shortNameHash, Animator::Hash("ChestDamage"));
    RunFrames(20); // the shake ends: back to "Closed", where the waiting trigger opens the chest
    EXPECT_EQ(animator.CurrentStateInfo().shortNameHash, Animator::Hash("ChestOpen"));
    EXPECT_EQ(notes, (Texts{"entered", "updated", "exited"}));
    // A frame is 1/30 of the shake, so the last update before its end comes later than 0.9.
    EXPECT_GE(damage->lastTime, 0.9f);

    // 2 s are twice the clip's length: with no next state, the lid holds its last height while the
    // normalized time stays at 1 or more.
    RunFrames(120);
    EXPECT_NEAR(LidY(), 2, 1e-4f);
    EXPECT_GE(animator.CurrentStateInfo().normalizedTime, 1);

    animator.SetTrigger("Restart");
    RunFrames(1);
    EXPECT_EQ(animator.CurrentStateInfo().shortNameHash, Animator::Hash("Closed"));
    animator.SetTrigger("ChestOpen");
    // Comes before the next frame, in which "Closed" would otherwise take the trigger.
    animator.Rebind();
    RunFrames(1);
    EXPECT_EQ(animator.CurrentStateInfo().shortNameHash, Animator::Hash("Closed"))
        << "Rebind drops set triggers";
}

} // namespace
