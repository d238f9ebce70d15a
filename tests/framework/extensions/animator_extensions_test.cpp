/*
 * Starts a trigger on a two-state animator and follows the routine that waits for the triggered
 * state to begin and run out. The fixture builds the graph and hangs a behaviour on the "Open"
 * state, whose finish signal is counted beside the routine.
 */
#include "engine/animation/animator.h"
#include "engine/scene/entity.h"
#include "framework/components/animation_state_behaviour.h"
#include "framework/extensions/animator_extensions.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Plugins::Corvix::Extensions;
using namespace Testing;

namespace {

std::shared_ptr<AnimationClip> Still(std::string name, float length)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    return clip;
}

class AnimatorExtensions : public EngineTest {
protected:
    AnimatorExtensions()
    {
        auto graph = std::make_shared<AnimatorGraph>();
        graph->states = {{.name = "Closed", .clip = Still("Closed", 1)},
                         {.name = "Open", .clip = Still("Open", 0.5f)}};
        // With no fade, the clip's length alone decides how long the wait lasts.
        graph->transitions = {{.trigger = "Open", .to = "Open", .fadeDuration = 0}};
        animator = &chest.Add<Animator>(graph);
        animator->AddBehaviour("Open", behaviour);
    }

    Entity& chest = Entity::Create("Chest");
    Animator* animator = nullptr;
    std::shared_ptr<AnimationStateBehaviour> behaviour = std::make_shared<AnimationStateBehaviour>();
};

TEST_F(AnimatorExtensions, WaitForTheTriggeredStateToStartAndEnd)
{
    const int open = Animator::Hash("Open");
    // Asking about a state that is not playing counts as ended, so a wait must first see the state
    // start.
    EXPECT_TRUE(IsAnimationEnded(*animator, open)) << "another state plays";
    int finished = 0;
    behaviour->StateFinished.AddListener([&finished] { ++finished; });

    // The trigger and the state are both called "Open", so one hash serves for both.
    const RoutineHandle wait = chest.Add<Component>().StartRoutine(SetTriggerAndWaitForEnd(animator, open));
    ASSERT_TRUE(RunUntil([&] { return animator->CurrentStateInfo().shortNameHash == open; }));
    EXPECT_TRUE(wait.IsRunning());
    EXPECT_FLOAT_EQ(GetCurrentStateDuration(*animator), 0.5f);
    RunSeconds(0.6f);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_TRUE(IsAnimationEnded(*animator, open));
    // The animator stays in "Open" past the clip's end; the further half second must not report a
    // second finish.
    RunSeconds(0.5f);
    EXPECT_EQ(finished, 1) << "once a visit";
}

} // namespace
