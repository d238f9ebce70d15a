/*
 * Exercises a character view's animations: clips registered by trigger, clip events heard as
 * signals, one animation following another, and cross-fades. The fixture answers resource lookups
 * from a map of clips built in memory, so a name like "punch" serves as the path. Each test builds
 * the view on the hero's entity, registers animations and runs simulated time to see what was
 * raised and what plays.
 */
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "engine/storage/resources.h"
#include "game/characters/character_base_view.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Game::DataTypes;
using namespace Game::Views::Gameplay;
using namespace Testing;

namespace {

class Characters : public EngineTest {
protected:
    Characters()
    {
        // The lambda looks in the map when a path is asked for, so clips added after this
        // registration are found too. An unknown path gives null.
        Resources::AddSource<AnimationClip>(
            [this](const std::string& path) -> std::shared_ptr<AnimationClip> {
                const auto found = clips.find(path);
                return found == clips.end() ? nullptr : found->second;
            });
        AddClip("punch", 1, {{0.4f, "OnPunchDamage"}, {0.8f, "OnPunchCompleted"}});
        AddClip("guard", 2, {});
        AddClip("kick", 1.5f, {});
    }

    void AddClip(const std::string& name, float length, std::vector<ClipEvent> events)
    {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->length = length;
        clip->events = std::move(events);
        clips[name] = clip;
    }

    CharacterBaseView& MakeView()
    {
        // The view is given references to the player and the particle systems, so these are added
        // to the figure first.
        auto& player = figure.Add<AnimationPlayer>();
        auto fx = [this](const char* name) -> ParticleSystem& {
            return figure.AddChild(name).Add<ParticleSystem>();
        };
        return figure.Add<CharacterBaseView>(
            CharacterBaseViewParts{fx("Punch"), fx("Damage"), fx("Fatality")},
            AnimatedCharacterParts{player});
    }

    std::map<std::string, std::shared_ptr<AnimationClip>> clips;
    Entity& figure = Entity::Create("Hero");
};

TEST_F(Characters, TheFirstClipOfATriggerWins)
{
    CharacterBaseView& view = MakeView();
    view.InitAnimations({{.Trigger = Trigger::PunchLeft, .AnimationClip = {"punch"}},
                         {.Trigger = Trigger::PunchLeft, .AnimationClip = {"kick"}}});
    EXPECT_EQ(TakeErrors(), (Texts{"Trying to register animation \"PunchLeft\" twice"}));
    EXPECT_EQ(view.GetAnimation(Trigger::PunchLeft)->clip->name, "punch");
    EXPECT_EQ(view.PlayAnimation(Trigger::Kick), nullptr);
    EXPECT_EQ(TakeErrors(), (Texts{"Animation \"Kick\" is not registered"}));
}

TEST_F(Characters, ClipEventsBecomeSignalsAndEndsChain)
{
    CharacterBaseView& view = MakeView();
    view.InitAnimations({{.Trigger = Trigger::PunchLeft, .AnimationClip = {"punch"}, .FadeTime = 0},
                         {.Trigger = Trigger::Attack, .AnimationClip = {"guard"}, .FadeTime = 0}});
    view.AddAnimationTransition(Trigger::PunchLeft, Trigger::Attack);
    Texts heard;
    view.PunchDamage.AddListener([&heard] { heard.push_back("damage"); });
    view.PunchCompleted.AddListener([&heard] { heard.push_back("completed"); });

    AnimationState* punch = view.PlayAnimation(Trigger::PunchLeft);
    ASSERT_NE(punch, nullptr);
    RunSeconds(0.5f);
    EXPECT_EQ(heard, (Texts{"damage"}));
    // Playing it again restarts it: its damage comes once more.
    view.PlayAnimation(Trigger::PunchLeft);
    // This reads the state kept from the first call, so playing a trigger again rewinds that same
    // state.
    EXPECT_EQ(punch->Time(), 0);
    // The restarted punch passes 0.4 and 0.8 again and ends at 1, so by 1.1 s the transition has
    // put the guard clip on.
    RunSeconds(1.1f);
    EXPECT_EQ(heard, (Texts{"damage", "damage", "completed"}));
    ASSERT_NE(view.GetAnimation(Trigger::Attack), nullptr);
    EXPECT_EQ(figure.Get<AnimationPlayer>()->Current()->Name(), "guard");
}

TEST_F(Characters, AFadeEndsWithItsCrossFadeNotWithTheClip)
{
    CharacterBaseView& view = MakeView();
    view.InitAnimations({{.Trigger = Trigger::Kick, .AnimationClip = {"kick"}, .FadeTime = 0.25f}});
    // The fade takes 0.25 s and the clip 1.5 s: the routine still runs at 0.2 s and is over by 0.3
    // s, long before the clip would be.
    const RoutineHandle fade = figure.Add<Component>().StartRoutine(view.FadeToAnimation(Trigger::Kick));
    RunSeconds(0.2f);
    EXPECT_TRUE(fade.IsRunning());
    RunSeconds(0.1f);
    EXPECT_FALSE(fade.IsRunning());
}

} // namespace
