/*
 * Drives the music and effect sources through an AudioController in a test context, with events
 * going in and the state of four sources read back as a short string. The fixture builds the
 * sources and the behaviour; Start() then binds that behaviour and the shared GameModel to a
 * controller. Effects are expected at once when their event is raised, while the music is decided
 * only when the frame ends, so tests on the music run a frame before they look. The order in which
 * the sources are made is the key to every index and letter used later.
 */
#include "engine/audio/audio_clip.h"
#include "engine/storage/resources.h"
#include "framework/framework_test.h"
#include "game/data/events.h"
#include "platform/audio/audio_controller.h"
#include "sdk/game_manager.h"

#include <cstdlib>

using namespace Engine;
using namespace Testing;
using Game::Constants::ColorType;
using Game::Constants::Events;
using Game::Models::GameModel;

namespace {

/// The music and the three interface sounds on the game's own clips, played to nobody, with the
/// persistent game manager that the music's decisions wait on.
class Music : public FrameworkTest {
protected:
    // Only the scene side is built here. The context is left to each test, because one of them has
    // to act between making it and its initialisation.
    Music()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Entity::Create("GameManager").Add<GameManager>();
        Entity& audio = Entity::Create("Audio");
        // The order fixes the indices: 0 is the music, 1 the beat, 2 the click, 3 the pick-up.
        // Playing() and StopEffects() rely on it, and the last argument is true for the music
        // alone.
        for (const char* clip : {"music", "ui_beat", "ui_click", "ui_collect"})
            sources.push_back(
                &audio.Add<AudioSource>(Resources::Load<AudioClip>(clip), 1, clip == std::string("music")));
        behaviour = &audio.Add<AudioBehaviour>();
        // Warnings from the set-up are taken and dropped, so they don't mix with those of a test.
        TakeWarnings();
    }

    void Start()
    {
        context = &StartContext([this](TestContext& context) {
            context.BindInstance(*behaviour);
            context.BindInstance(model);
            context.BindController<AudioController>();
        });
    }

    /// Which of music, beat, click and pick-up play, as "MBCP" with "-" for silence.
    std::string Playing() const
    {
        std::string playing;
        // Each source gives the letter at its own index or a dash, so music with a click reads
        // "M-C-". A fifth source would need a fifth letter.
        for (size_t i = 0; i < sources.size(); ++i)
            playing += sources[i]->IsPlaying() ? "MBCP"[i] : '-';
        return playing;
    }

    void StopEffects()
    {
        // Starts at 1 to leave the music playing.
        for (size_t i = 1; i < sources.size(); ++i)
            sources[i]->Stop();
    }

    GameModel model;
    std::vector<AudioSource*> sources;
    AudioBehaviour* behaviour = nullptr;
    TestContext* context = nullptr;
};

TEST_F(Music, TheSourcesAreTakenInComponentOrder)
{
    EXPECT_EQ(behaviour->audioSource, sources);
}

TEST_F(Music, TheMusicFollowsTheSettingAtTheEndOfTheFrame)
{
    Start();
    EXPECT_EQ(Playing(), "M---") << "the controller was made within the last frame";

    model.IsSoundDisabled = true;
    context->DispatchEvent(Events::ChangeAudioSet);
    EXPECT_EQ(Playing(), "M---") << "not before the frame ends";
    // The event only asks for a decision; this frame's end is where it is carried out.
    RunFrames(1);
    EXPECT_EQ(Playing(), "----");

    // The flag counts as it stands when the frame ends, not when the switch was heard.
    model.IsSoundDisabled = false;
    context->DispatchEvent(Events::ChangeAudioSet);
    // The event was raised with sound on, but the flag is turned back before the frame ends, so
    // the music has to stay silent.
    model.IsSoundDisabled = true;
    RunFrames(1);
    EXPECT_EQ(Playing(), "----");

    model.IsSoundDisabled = false;
    context->DispatchEvent(Events::ChangeAudioSet);
    RunFrames(1);
    EXPECT_EQ(Playing(), "M---");
}

TEST_F(Music, AtTheStartTheMusicWaitsForTheSavedSetting)
{
    // The saved state, loaded after the controller is made, turned sound off within the same frame.
    auto& context = MakeContext([this](TestContext& context) {
        // MakeContext is used in place of Start(), so that the listener below can be added before
        // the context initialises.
        context.BindInstance(*behaviour);
        context.BindInstance(model);
        context.BindController<AudioController>();
    });
    context.Initialized.AddListener([this] { model.IsSoundDisabled = true; });
    RunFrames(1);
    // Without this check a context that never initialised would also leave the music silent, and
    // the test would pass for the wrong reason.
    ASSERT_TRUE(context.IsInitialized());
    EXPECT_EQ(Playing(), "----");
}

TEST_F(Music, ClickPickUpAndBeatPlayOnlyWithSoundOn)
{
    Start();
    struct Case {
        std::function<void()> raise;
        std::string playing;
    };
    // Each event is paired with the whole expected state, so a case also fails when a wrong effect
    // joins in or the music stops.
    const std::vector<Case> cases = {
        {[&] { context->DispatchEvent(Events::ButtonClicked); }, "M-C-"},
        {[&] { context->DispatchEvent(Events::MobCollected, ColorType::Third); }, "M--P"},
        {[&] { context->DispatchEvent(Events::GemCollected); }, "M--P"},
        {[&] { context->DispatchEvent(Events::HeroPunch); }, "MB--"},
        {[&] { context->DispatchEvent(Events::HeroKickCompleted); }, "MB--"},
        {[&] { context->DispatchEvent(Events::HeroFatalityCompleted); }, "MB--"},
        {[&] { context->DispatchEvent(Events::BossPunch); }, "MB--"},
        {[&] { context->DispatchEvent(Events::BossFatalityCompleted); }, "MB--"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].raise();
        EXPECT_EQ(Playing(), cases[i].playing) << i;
        // Silences the effect just heard; otherwise its letter would still stand in the next
        // case's string.
        StopEffects();
    }
    // The flag is set without raising ChangeAudioSet. The effects read it when their event comes,
    // but nothing asks for a new decision on the music.
    model.IsSoundDisabled = true;
    for (const Case& c : cases)
        c.raise();
    EXPECT_EQ(Playing(), "M---") << "the music stops only when the setting is switched";
}

TEST_F(Music, ADecisionPendingWhenTheSceneEndsIsDropped)
{
    Start();
    // Sound is still on, so a decision that was carried out would start the music again and show
    // as "M---".
    sources[0]->Stop();
    context->DispatchEvent(Events::ChangeAudioSet);
    // The context goes before the frame ends, while the decision is still waiting. The two frames
    // after it give a leftover decision time to show itself.
    context->GetEntity().DestroyNow();
    RunFrames(2);
    EXPECT_EQ(Playing(), "----");
}

} // namespace
