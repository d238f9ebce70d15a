/*
 * Raises the game events that start slow motion and follows the clock's scale and physics step,
 * frame by frame, until both are back to normal. Presets have to be in the settings before the
 * context starts; after that, a run dispatches an event and records the clock at once and after
 * each further frame. Expected values come from the framework's easing functions, with times
 * chosen to fall on whole frames. The clock is global, so cases that share a context rely on the
 * previous one having put it back.
 */
#include "engine/core/time.h"
#include "framework/animation/easing.h"
#include "framework/framework_test.h"
#include "game/context/slow_mo_controller.h"
#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Engine;
using namespace Game::Constants;
using namespace Testing;
using Corvix::Animation::Easing::QuadOut;
using Corvix::Animation::Easing::SineIn;
using Game::Configs::SlowMoSettings;
using Game::Controllers::Gameplay::SlowMoController;
using Game::DataTypes::SlowMoPreset;

namespace {

/// Frames of an eighth of a second, so that every time below is a whole number of them, exactly.
constexpr float Frame = 0.125f;
// The physics step at normal speed for the default target frame rate; the test that sets the rate
// to 30 expects 1/30 instead.
const float BaseStep = 1.0f / 60;

// With t at 0 this gives from, at 1 it gives to. A quarter into a fade from 1 to 0.25, QuadOut
// gives 0.4375, so the scale is 1 - 0.75 * 0.4375 = 0.671875.
float Lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}

/// Fields in the record's order, by name.
SlowMoPreset Preset(bool isPhysicsScaled, float delay, float timeScale, float fadeIn, float idle,
                    float fadeOut)
{
    // The parameters follow the order in which the phases play, idle before fade out, but the
    // record has FadeOutTime first. Designated initializers must keep the record's order, so the
    // last two change places here.
    return {.IsPhycicsScaled = isPhysicsScaled,
            .Delay = delay,
            .TimeScale = timeScale,
            .FadeInTime = fadeIn,
            .FadeOutTime = fadeOut,
            .IdleTime = idle};
}

// Both values at one moment. They are kept apart because a preset may slow the scale and leave the
// physics step as it is.
struct Clock {
    float scale;
    float step;
};

class SlowMo : public FrameworkTest {
protected:
    void Start()
    {
        // The address is kept so that tests can dispatch events, which means Start must come
        // before any Run with a key.
        context = &StartContext([this](TestContext& context) {
            context.BindInstance(settings);
            context.BindController<SlowMoController>();
        });
        // Gets one frame of this length behind the controller, so that an event raised between
        // frames already has a frame time of 0.125 to advance by.
        RunFrames(1, Frame);
    }

    /// The clock after each frame. Element 0 is the moment the key is raised, between two frames; element
    /// k is after the k-th frame since. Nothing may ever leave the clock with a value that is not a number.
    std::vector<Clock> Run(int frames, const CorvixEvent<>* key = nullptr)
    {
        std::vector<Clock> clocks;
        if (key)
            context->DispatchEvent(*key);
        for (int k = 0; k < frames; ++k) {
            // The first element is taken without running a frame, so asking for n elements runs n
            // - 1 frames. A later Run without a key starts with the present moment, the same one
            // the previous Run ended on.
            if (k > 0)
                RunFrames(1, Frame);
            EXPECT_TRUE(std::isfinite(Time::Scale()) && Time::Scale() >= 0) << Time::Scale();
            EXPECT_TRUE(std::isfinite(Time::PhysicsStep()) && Time::PhysicsStep() > 0) << Time::PhysicsStep();
            clocks.push_back({Time::Scale(), Time::PhysicsStep()});
        }
        return clocks;
    }

    SlowMoSettings settings;
    TestContext* context = nullptr;
};

TEST_F(SlowMo, EachPresetWaitsFadesInHoldsAndFadesOutOnUnscaledTime)
{
    // Delay of scaled time; fade in, hold and fade out of unscaled time; each a whole number of frames.
    settings.HeroFatalityPreset = Preset(true, 0, 0.25f, 0.5f, 0.5f, 0.5f);
    settings.BossFatalityPreset = Preset(false, 0.25f, 0.5f, 0.25f, 0.25f, 0.5f);
    settings.BigBossDefeatedPreset = Preset(true, 0, 0.2f, 0, 0.25f, 0.25f);
    settings.BigBossVictoryPreset = Preset(false, 0, 0.4f, 0.25f, 0.25f, 0);
    // A delay below 0 counts as none, and a scale of 0 freezes the game, so the fade out has to
    // run on unscaled time to end at all.
    settings.ChestOpenPreset = Preset(true, -1, 0, 0.25f, 0.25f, 0.25f);
    Start();

    struct Sample {
        int frame;
        float scale;
    };
    struct Case {
        const char* name;
        const CorvixEvent<>& key;
        std::vector<Sample> samples;
        /// The physics step in the last frame of the hold.
        int lastHeld;
        // The base step times the held scale when the preset scales physics, otherwise the base
        // step. The frozen chest is the exception: a step may not be 0, so it keeps that of the
        // last scale above 0, a quarter of the base.
        float heldStep;
    };
    // For the hero, the fade in of 0.5 s is four frames. Element 0 is already a quarter through,
    // so 0.25 is reached at element 3. The hold takes four more, up to 7, and the fade out runs
    // from 8 to 11. The boss's delay of 0.25 s shifts everything by two frames.
    const Case cases[] = {
        {"the hero's finishing blow, its step scaled: eases in from the frame of the event",
         Events::HeroFatality,
         {{0, Lerp(1, 0.25f, QuadOut(0.25f))},
          {1, Lerp(1, 0.25f, QuadOut(0.5f))},
          {3, 0.25f},
          {7, 0.25f},
          {8, Lerp(0.25f, 1, SineIn(0.25f))},
          {10, Lerp(0.25f, 1, SineIn(0.75f))},
          {11, 1},
          {12, 1}},
         7,
         0.25f * BaseStep},
        {"the boss's finishing blow: waits its delay at normal speed first",
         Events::BossFatality,
         {{0, 1},
          {1, 1},
          {2, Lerp(1, 0.5f, QuadOut(0.5f))},
          {3, 0.5f},
          {5, 0.5f},
          {6, Lerp(0.5f, 1, SineIn(0.25f))},
          {8, Lerp(0.5f, 1, SineIn(0.75f))},
          {9, 1}},
         5,
         BaseStep},
        {"the big boss beaten, no fade in: drops at once",
         Events::HeroBigFatality,
         {{0, 0.2f}, {1, 0.2f}, {2, Lerp(0.2f, 1, SineIn(0.5f))}, {3, 1}},
         1,
         0.2f * BaseStep},
        {"the big boss's victory, no fade out: back at once after the hold",
         BigBossEvents::Victory,
         {{0, Lerp(1, 0.4f, QuadOut(0.5f))}, {1, 0.4f}, {3, 0.4f}, {4, 1}, {5, 1}},
         3,
         BaseStep},
        {"the chest, frozen: still comes back on unscaled time, its step never 0",
         Events::ChestOpen,
         {{0, Lerp(1, 0, QuadOut(0.5f))}, {1, 0}, {3, 0}, {4, Lerp(0, 1, SineIn(0.5f))}, {5, 1}},
         3,
         Lerp(1, 0, QuadOut(0.5f)) * BaseStep},
    };
    for (const auto& [name, key, samples, lastHeld, heldStep] : cases) {
        // The last sample's frame is used as an index, so one more element than that is needed.
        const std::vector<Clock> clocks = Run(samples.back().frame + 1, &key);
        for (const auto [frame, scale] : samples)
            EXPECT_NEAR(clocks[frame].scale, scale, 1e-6f) << name << ", frame " << frame;
        EXPECT_NEAR(clocks[lastHeld].step, heldStep, 1e-9f) << name;
        // Compared exactly, unlike the samples: a small remainder would stay on the clock after
        // the slow motion is over.
        EXPECT_EQ(clocks.back().scale, 1) << name << ": exactly 1 at the end";
        EXPECT_EQ(clocks.back().step, BaseStep) << name << ": exactly the base step at the end";
    }
}

TEST_F(SlowMo, ARestartPutsTheClockBackAndStopsEverySlowMotion)
{
    settings.HeroFatalityPreset = Preset(true, 0, 0.25f, 0.5f, 0.5f, 0.5f);
    settings.BossFatalityPreset = Preset(false, 0.5f, 0.5f, 0.25f, 0.25f, 0.25f);
    Start();
    context->DispatchEvent(Events::BossFatality);
    // The boss's event came first but is still in its delay, which counts scaled time and so is
    // stretched by the hero's slow motion. Element 4 is the first frame of the hero's hold after
    // the fade.
    Run(5, &Events::HeroFatality);
    ASSERT_EQ(Time::Scale(), 0.25f) << "held";
    ASSERT_EQ(Time::PhysicsStep(), 0.25f * BaseStep);

    context->DispatchEvent(LevelEvents::Restart);
    // Checked with no frame in between, so the restart has to act inside the dispatch.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::PhysicsStep(), BaseStep) << "a step left small would slow the simulation down";
    // Fifteen frames are 1.875 s, well past the 0.5 s delay, so a boss slow motion left waiting
    // would show here.
    for (const Clock clock : Run(16))
        EXPECT_EQ(clock.scale, 1) << "the delayed one was stopped too";
}

TEST_F(SlowMo, TheNextLevelPutsTheScaleBackAndTheSlowMotionRunsOn)
{
    settings.HeroFatalityPreset = Preset(false, 0, 0.25f, 0.5f, 0.5f, 0.5f);
    Start();
    Run(5, &Events::HeroFatality);
    context->DispatchEvent(LevelEvents::Next);
    EXPECT_EQ(Time::Scale(), 1);
    // Element 0 is frame 4 of the slow motion, so element 3 is the last of the hold and element 4
    // the first of the fade out. The hold does not write the scale again, which leaves it at 1;
    // the fade out still starts from 0.25 and so slows the game once more.
    const std::vector<Clock> clocks = Run(8);
    EXPECT_EQ(clocks[3].scale, 1) << "the rest of the hold";
    EXPECT_NEAR(clocks[4].scale, Lerp(0.25f, 1, SineIn(0.25f)), 1e-6f) << "the fade out";
    EXPECT_EQ(clocks[7].scale, 1);
}

TEST_F(SlowMo, TheBaseStepIsTheTargetFrameRatesWhenTheFadeBegins)
{
    settings.ChestOpenPreset = Preset(true, 0.25f, 0.5f, 0.25f, 0.25f, 0.25f);
    Start();
    context->DispatchEvent(Events::ChestOpen);
    RunFrames(1, Frame);
    // Falls inside the delay of two frames, after the event but before the fade, so the new rate
    // is the one that counts. Element 2 below is the end of the fade in, at half of 1/30.
    Time::SetTargetFrameRate(30);
    const std::vector<Clock> clocks = Run(8);
    EXPECT_NEAR(clocks[2].step, 0.5f / 30, 1e-9f);
    EXPECT_EQ(clocks.back().scale, 1);
    EXPECT_EQ(clocks.back().step, 1.0f / 30);
}

TEST_F(SlowMo, PresetsThatAreNotNumbersLeaveTheClockSound)
{
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Run checks that scale and step stay finite in each frame, so a NaN that got through from any
    // of these fields would fail there.
    settings.HeroFatalityPreset = Preset(true, NaN, NaN, NaN, NaN, NaN);
    settings.BossFatalityPreset = Preset(true, 0, Infinity, 0.25f, 0, 0.25f);
    settings.ChestOpenPreset = Preset(true, 0, -2, 0.25f, 0, 0.25f);
    Start();
    for (const CorvixEvent<>* key : {&Events::HeroFatality, &Events::BossFatality}) {
        for (const Clock clock : Run(6, key))
            EXPECT_EQ(clock.scale, 1) << "a scale that is no number leaves the game at normal speed";
        EXPECT_EQ(Time::PhysicsStep(), BaseStep);
    }
    const std::vector<Clock> clocks = Run(6, &Events::ChestOpen);
    // The fade in of 0.25 s is over at element 1, where -2 has been raised to 0.
    EXPECT_EQ(clocks[1].scale, 0) << "a negative scale stops the clock";
    EXPECT_EQ(clocks.back().scale, 1);
    EXPECT_EQ(clocks.back().step, BaseStep);
}

TEST_F(SlowMo, TheProjectsPresetsSlowDownAndComeBackWithinTheirTimes)
{
    const auto project = Game::Configs::LoadSettings<SlowMoSettings>();
    settings = *project;
    Start();
    struct Case {
        const CorvixEvent<>& key;
        const SlowMoPreset& preset;
    };
    const Case cases[] = {{Events::HeroFatality, settings.HeroFatalityPreset},
                          {Events::BossFatality, settings.BossFatalityPreset},
                          {Events::HeroBigFatality, settings.BigBossDefeatedPreset},
                          {BigBossEvents::Victory, settings.BigBossVictoryPreset},
                          {Events::ChestOpen, settings.ChestOpenPreset}};
    for (const auto& [key, preset] : cases) {
        EXPECT_GT(preset.TimeScale, 0);
        // Needed by the wait below, which ends only after the scale has been seen under 1.
        EXPECT_LT(preset.TimeScale, 1);
        context->DispatchEvent(key);
        float lowest = 1;
        const double started = Time::RealNow();
        EXPECT_TRUE(RunUntil([&] {
            lowest = std::min(lowest, Time::Scale());
            // The scale is also 1 before the slow motion starts, so the wait goes on until it has
            // dropped and come back.
            return Time::Scale() == 1 && lowest < 1;
        }));
        EXPECT_EQ(lowest, preset.TimeScale);
        // Measured in real time, as the scaled clock is slowed by the preset itself. The extra 0.1
        // s leaves room for phases that do not end exactly on a frame.
        EXPECT_LE(Time::RealNow() - started,
                  preset.Delay + preset.FadeInTime + preset.IdleTime + preset.FadeOutTime + 0.1);
        EXPECT_EQ(Time::PhysicsStep(), BaseStep);
    }
}

} // namespace
