/*
 * Plays short clips built in code on an entity's animation player and checks which events are
 * heard, in what order, and how the arm is posed. The fixture's listeners and end callbacks write
 * into one shared list, so clip events and clip ends can be compared as a single sequence. Time
 * moves only through RunFrames, whose frame length the tests choose, from a sixtieth of a second
 * up to three seconds.
 */
#include "engine/animation/animation_player.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "support/engine_test.h"

#include <glm/gtc/quaternion.hpp>

using namespace Engine;
using namespace Testing;

namespace {

/// A clip that swings "Arm" about x from 0 to 90 degrees and back, with events on the way.
std::shared_ptr<AnimationClip> MakeClip(std::string name, float length, std::vector<ClipEvent> events,
                                        bool isLooping = false)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->isLooping = isLooping;
    // The arm is fully up at half the clip's length, so its angle tells how far a clip has played.
    clip->tracks.push_back({.target = "Arm",
                            .rotationTimes = {0, length / 2, length},
                            .rotations = {Quat(), AngleAxis(90, Axis::X), Quat()}});
    clip->events = std::move(events);
    // Called last, once the tracks and events are in place.
    clip->Finish();
    return clip;
}

class AnimationPlayers : public EngineTest {
protected:
    AnimationPlayers()
    {
        // Raises the limit on a frame's length, so that the single frames of up to 3 s below are
        // not cut short.
        Time::SetMaxDeltaTime(5);
        // The name is captured by value: the loop variable is gone by the time an event fires, but
        // the literal it points to lasts.
        for (const char* name : {"OnPunchDamage", "OnPunchRelease", "OnPunchCompleted", "OnFootStep"})
            player.Event(name).AddListener(&owner, [this, name] { heard.push_back(name); });
    }

    ClipTransition Transition(const std::shared_ptr<AnimationClip>& clip, float fade = 0)
    {
        return {.clip = clip, .fadeDuration = fade, .ended = [this, clip] {
                    heard.push_back(clip->name + " ended");
                }};
    }

    float ArmAngle() const { return glm::degrees(glm::angle(arm.LocalRotation())); }

    // The order of these members matters: the arm, the player and the owner are all made from the
    // body, so it must come first.
    Entity& body = Entity::Create("Body");
    Entity& arm = body.AddChild("Arm");
    AnimationPlayer& player = body.Add<AnimationPlayer>();
    Component& owner = body.Add<Component>();
    Texts heard;

    std::shared_ptr<AnimationClip> punch = MakeClip(
        "Punch", 0.5f, {{0.2f, "OnPunchDamage"}, {0.3f, "OnPunchRelease"}, {0.5f, "OnPunchCompleted"}});
    std::shared_ptr<AnimationClip> idle = MakeClip("Idle", 1, {});
    std::shared_ptr<AnimationClip> run = MakeClip("Run", 0.5f, {{0.25f, "OnFootStep"}}, true);
};

TEST_F(AnimationPlayers, ClipEventsFireOnceInOrderHoweverTheFramesFall)
{
    const Texts inOrder{"OnPunchDamage", "OnPunchRelease", "OnPunchCompleted", "Punch ended"};
    for (const float frame : {1.0f / 60, 0.1f, 0.2f, 0.5f, 3.0f}) {
        heard.clear();
        player.Play(Transition(punch));
        // Enough frames for at least 1.5 s, well past the clip's 0.5 s: three frames of 0.5 s, but
        // a single one of 3 s.
        RunFrames(static_cast<int>(std::ceil(1.5f / frame)), frame);
        EXPECT_EQ(heard, inOrder) << "frames of " << frame << " s";
    }
}

TEST_F(AnimationPlayers, AClipFadingOutFiresNothingMore)
{
    player.Play(Transition(punch));
    RunFrames(6); // 0.1 s: before the damage
    player.Play(Transition(idle, 0.3f));
    RunFrames(70);
    EXPECT_EQ(heard, (Texts{"Idle ended"}));

    // The same when the switch comes from one of the clip's own events: what follows it is cut off.
    heard.clear();
    player.Event("OnPunchDamage").AddOnce(&owner, [this] { player.Play(Transition(idle, 0.3f)); });
    player.Play(Transition(punch));
    // One frame of 1 s passes all three event times of the punch, yet the switch made at the first
    // must silence the other two and the punch's end.
    RunFrames(1, 1);
    RunFrames(70);
    EXPECT_EQ(heard, (Texts{"OnPunchDamage", "Idle ended"}));
}

TEST_F(AnimationPlayers, AnEndCallbackMayChainTheNextClip)
{
    ClipTransition chained = Transition(punch);
    chained.ended = [this] { player.Play(Transition(idle, 0.1f)); };
    player.Play(chained);
    RunFrames(1, 2); // one long frame: the punch ends, the idle starts at its beginning
    ASSERT_EQ(player.Current()->Name(), "Idle");
    // The frame had 1.5 s left when the punch ended; none of it is passed on to the idle clip.
    EXPECT_EQ(player.Current()->Time(), 0);
    EXPECT_EQ(heard, (Texts{"OnPunchDamage", "OnPunchRelease", "OnPunchCompleted"}));
}

TEST_F(AnimationPlayers, PlayingTheSameClipAgainRestartsItAndItsEvents)
{
    AnimationState& first = player.Play(Transition(punch, 0.1f));
    // A quarter of a second passes the damage at 0.2 s but not the release at 0.3 s, so damage is
    // heard twice in all and the rest once.
    RunFrames(1, 0.25f);
    AnimationState& second = player.Play(Transition(punch, 0.1f));
    // The player reuses the state of a clip, so a reference kept from the first call shows the
    // restart as well.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.Time(), 0);
    EXPECT_FALSE(second.HasReachedEnd());
    RunFrames(1, 1);
    EXPECT_EQ(heard,
              (Texts{"OnPunchDamage", "OnPunchDamage", "OnPunchRelease", "OnPunchCompleted", "Punch ended"}));
    EXPECT_TRUE(second.HasReachedEnd());
}

TEST_F(AnimationPlayers, ALoopingClipPassesEachEventOncePerLoop)
{
    player.Play(Transition(run));
    RunFrames(60); // two loops
    // The end is heard after the first loop and not again, here or in the long frame below.
    EXPECT_EQ(heard, (Texts{"OnFootStep", "Run ended", "OnFootStep"}));
    heard.clear();
    RunFrames(1, 3); // six loops at once: no burst of footsteps
    EXPECT_EQ(heard, (Texts{"OnFootStep"}));
}

TEST_F(AnimationPlayers, SpeedScalesTimeAndZeroHoldsThePose)
{
    AnimationState& state = player.Play(Transition(idle));
    state.SetSpeed(2);
    RunFrames(15); // 0.25 s at double speed: halfway, the arm is up
    EXPECT_NEAR(state.NormalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(ArmAngle(), 90, 0.1f);
    state.SetSpeed(0);
    RunFrames(30);
    EXPECT_NEAR(ArmAngle(), 90, 0.1f);
}

TEST_F(AnimationPlayers, ACrossFadeBlendsFromTheOldPoseToTheNew)
{
    AnimationState& held = player.Play(Transition(idle));
    held.SetTime(0.5f); // arm up at 90
    held.SetSpeed(0);
    // A frame of no length applies the pose without moving time on.
    RunFrames(1, 0);
    EXPECT_NEAR(ArmAngle(), 90, 0.1f);
    player.Play(Transition(punch, 0.5f)).SetSpeed(0); // arm down at 0, fading in over half a second
    // The fade runs on its own time although the new clip stands still: 0.25 s of 0.5 s is
    // halfway, so the arm is at 45 between 90 and 0.
    RunFrames(15);
    EXPECT_NEAR(ArmAngle(), 45, 1);
    RunFrames(30);
    EXPECT_NEAR(ArmAngle(), 0, 0.1f);
}

/// Notes its own update and late update among what the test hears.
class Neighbour : public Component {
public:
    Neighbour(Entity& entity, Texts& heard) : Component(entity), _heard(heard) {}

private:
    void Update() override { _heard.push_back("update"); }
    void LateUpdate() override { _heard.push_back("late update"); }
    Texts& _heard;
};

TEST_F(AnimationPlayers, EventsComeInTheAnimationStepAndStopWithTheEntity)
{
    player.Play(Transition(punch));
    // While the body is inactive the clip does not move on. Afterwards a frame of 0.25 s reaches
    // just the damage at 0.2 s, as it would from the clip's start.
    body.SetActive(false);
    RunFrames(60);
    EXPECT_EQ(heard, Texts());

    body.SetActive(true);
    // Added to the same body, so the list shows the clip's event falling between the update and
    // the late update of one frame.
    body.Add<Neighbour>(heard);
    RunFrames(1, 0.25f);
    EXPECT_EQ(heard, (Texts{"update", "OnPunchDamage", "late update"}));
}

} // namespace
