/*
 * Follows particle systems through play, stop, children, activity and the end of their particles,
 * mostly by counting what is alive. Systems are built from settings in code, run for a stretch of
 * frames and then asked for their counts, bounds or draw items. A static step counter shows that
 * idle systems do no work, and the preset files are loaded one by one.
 */
#include "engine/core/files.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "support/engine_test.h"

#include <algorithm>
#include <filesystem>

using namespace Engine;
using namespace Testing;

namespace {

class Particles : public EngineTest {
protected:
    // Makes a root entity if no parent is given. The settings come in by value, so a test can
    // change its own copy afterwards for the next system.
    ParticleSystem& Add(const std::string& name, ParticleSettings settings, Entity* parent = nullptr)
    {
        Entity& entity = parent ? parent->AddChild(name) : Entity::Create(name);
        auto& system = entity.Add<ParticleSystem>();
        system.settings = std::move(settings);
        return system;
    }

    // Lets the whole count go at time 0 of a 0.1 s cycle, with one fixed lifetime, so the moment
    // when the particles die is known.
    static ParticleSettings Burst(int count, float lifetime)
    {
        return {.Duration = 0.1f, .Lifetime = {lifetime, lifetime}, .Bursts = {{.Time = 0, .Count = count}}};
    }

    static bool IsDrawn(const ParticleSystem& system)
    {
        // Looks for this very object among the registered draw sources, by address.
        return std::ranges::find(DrawSource::All(), &system) != DrawSource::All().end();
    }
};

TEST_F(Particles, ABurstEmitsItsCountAtOnceAndDiesAfterItsLifetime)
{
    ParticleSystem& system = Add("Collect", Burst(24, 0.5f));
    RunFrames(1);
    EXPECT_FALSE(IsDrawn(system));

    system.Play();
    // No frame has run since Play, so the call itself has to let the burst go.
    EXPECT_EQ(system.ParticleCount(), 24) << "in the frame it was played";
    EXPECT_TRUE(IsDrawn(system));
    RunSeconds(0.4f);
    EXPECT_EQ(system.ParticleCount(), 24);
    // The 0.1 s cycle is over while the particles live on to 0.5 s: IsPlaying speaks of the
    // emitting, IsAlive also of what is left in the air.
    EXPECT_FALSE(system.IsPlaying()) << "one short cycle";
    EXPECT_TRUE(system.IsAlive());
    // Brings the time to 0.55 s, just past the lifetime.
    RunSeconds(0.15f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_FALSE(IsDrawn(system));

    // The cap holds for bursts.
    system.settings.MaxParticles = 10;
    system.Play();
    // The burst asks for 24 and the cap lets 10 through; the changed setting counts from this Play
    // on.
    EXPECT_EQ(system.ParticleCount(), 10);
}

TEST_F(Particles, ARateEmitsOverEachCycleAndALoopKeepsOnUntilStopped)
{
    // Nothing dies within the test, as the lifetime is 10 s, and the cap is far off. So the counts
    // are rate times time: 30 for one cycle of a second and 90 for three.
    ParticleSettings settings{.Duration = 1, .Lifetime = {10, 10}, .Rate = 30, .MaxParticles = 1000};
    ParticleSystem& once = Add("Once", settings);
    settings.IsLooping = true;
    ParticleSystem& looping = Add("Looping", settings);
    once.Play();
    looping.Play();
    RunSeconds(3);
    EXPECT_NEAR(once.ParticleCount(), 30, 1);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_NEAR(looping.ParticleCount(), 90, 1);
    EXPECT_TRUE(looping.IsPlaying());

    looping.Stop();
    const int left = looping.ParticleCount();
    RunSeconds(1);
    EXPECT_EQ(looping.ParticleCount(), left) << "stopping lets the live ones live on";
    // With the second argument set, the particles are cleared at once and not left to live out.
    looping.Stop(true, true);
    EXPECT_EQ(looping.ParticleCount(), 0);
}

TEST_F(Particles, PlayAndStopReachTheChildren)
{
    ParticleSystem& parent = Add("Hit", Burst(5, 1));
    ParticleSystem& child = Add("Sparks", Burst(7, 1), &parent.GetEntity());
    // With false, Play keeps to the system itself.
    parent.Play(false);
    EXPECT_EQ(child.ParticleCount(), 0);
    parent.Play();
    EXPECT_EQ(child.ParticleCount(), 7);
    parent.Stop(true, true);
    EXPECT_EQ(parent.ParticleCount() + child.ParticleCount(), 0);

    // An inactive system does not play, and one switched off loses its particles.
    child.GetEntity().SetActive(false);
    parent.Play();
    EXPECT_EQ(child.ParticleCount(), 0);
    parent.GetEntity().SetActive(false);
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_FALSE(IsDrawn(parent));
}

TEST_F(Particles, SystemsThatAreNotPlayingCostNoSimulation)
{
    for (int i = 0; i < 50; ++i)
        Add("Idle", Burst(10, 0.2f));
    ParticleSystem& played = Add("Played", Burst(10, 0.2f));
    // The counter is shared by all systems, so the test compares differences and not absolute
    // numbers.
    const long before = ParticleSystem::StepsTaken();
    RunFrames(60);
    EXPECT_EQ(ParticleSystem::StepsTaken(), before);

    played.Play();
    RunFrames(60);
    const long after = ParticleSystem::StepsTaken();
    // One step at Play and one a frame for the 0.2 s it lived.
    EXPECT_GE(after - before, 12);
    // At 60 frames a second 0.2 s is 12 steps, and the one at Play makes 13. The range leaves room
    // for rounding at the end of the lifetime.
    EXPECT_LE(after - before, 15);
    RunFrames(60);
    EXPECT_EQ(ParticleSystem::StepsTaken(), after);
}

TEST_F(Particles, GravityPullsAndAWorldSystemLeavesItsParticlesBehind)
{
    ParticleSettings settings{.Duration = 0.1f,
                              .Lifetime = {5, 5},
                              .Speed = {0, 0},
                              .Size = {0.1f, 0.1f},
                              .Gravity = {0, -10, 0},
                              .Bursts = {{.Time = 0, .Count = 3}},
                              .Radius = 0};
    ParticleSystem& world = Add("World", settings);
    // Changed after World was added, so only Local gets it.
    settings.Space = ParticleSpace::Local;
    ParticleSystem& local = Add("Local", settings);
    world.Play();
    local.Play();
    // Moved after Play, when the particles are already out: those of World stay at x = 0, those of
    // Local go along to -20.
    world.GetEntity().SetPosition({20, 0, 0});
    local.GetEntity().SetPosition({-20, 0, 0});
    RunSeconds(1);
    // Each frame's speed moves it that frame: a little more than g t² / 2.
    EXPECT_NEAR(world.WorldBounds().Center().y, -5.08f, 0.05f);
    EXPECT_NEAR(world.WorldBounds().Center().x, 0, 1e-4f);
    EXPECT_NEAR(local.WorldBounds().Center().x, -20, 1e-4f);
    EXPECT_NEAR(local.WorldBounds().Center().y, -5.08f, 0.05f);
}

TEST_F(Particles, EachParticleTakesOneOfTheRandomColoursOverItsLife)
{
    const Color red = Color::Rgb(0xFF0000);
    const Color blue = Color::Rgb(0x0000FF);
    ParticleSettings settings = Burst(60, 1);
    // Start alpha and fade multiply: half of the life leaves 0.5 of the fade, and 0.5 * 0.5 =
    // 0.25.
    settings.StartColor = Color::Rgb(0xFFFFFF, 0.5f);
    settings.RandomColors = {red, blue};
    settings.ColorOverLife = {{{0, Colors::White}, {1, Color::Rgb(0xFFFFFF, 0)}}};
    ParticleSystem& confetti = Add("Confetti", settings);
    confetti.Play();
    RunSeconds(0.5f);

    Entity& eye = Entity::Create("Eye");
    const DrawView view{.camera = &eye.Add<Camera>()};
    DrawList list;
    // Collects the draw items directly, without a window or a renderer, to read the colour of each
    // particle.
    confetti.Collect(view, list);
    ASSERT_EQ(list.size(), 60u);
    int reds = 0;
    for (const DrawItem& item : list) {
        reds += item.color.r > 0 ? 1 : 0;
        // One of the two channels must be zero, so a blend of red and blue would fail.
        EXPECT_TRUE(item.color.r == 0 || item.color.b == 0);
        EXPECT_NEAR(item.color.a, 0.5f * 0.5f, 0.02f) << "half way through its life";
    }
    // An even choice gives about 30 of 60. The wide bounds ask merely that both colours are well
    // represented.
    EXPECT_GT(reds, 10);
    EXPECT_LT(reds, 50);
}

TEST_F(Particles, EveryPresetLoadsAndTakesItsTint)
{
    const Color green = Color::Rgb(0x00BE1A);
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(AssetsFolder() + "/particles")) {
        ParticleSystem& system = Add(file.path().stem().string(), {});
        system.Use(file.path().stem().string(), green);
        const auto preset = Resources::Load<ParticleSettings>(file.path().stem().string());
        // The tint is multiplied into the preset's own start colour and doesn't replace it.
        EXPECT_EQ(system.settings.StartColor, preset->StartColor * green) << file.path();
        EXPECT_TRUE(preset->Rate > 0 || !preset->Bursts.empty()) << file.path() << " lets nothing go";
        ++count;
    }
    // Keeps the test from passing on an empty folder, where the loop checks nothing.
    EXPECT_GE(count, 21);
    EXPECT_THROW(Add("Missing", {}).Use("no such preset"), FileError);
}

} // namespace
