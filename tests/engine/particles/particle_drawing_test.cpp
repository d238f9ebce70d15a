/*
 * Draws particle systems offscreen and reads pixels and draw statistics back. One test compares an
 * additive and a transparent particle with the background, another counts the draw calls for a
 * hundred particles. The last lays the presets out in a labelled grid as a picture for the eye,
 * and is skipped unless an environment variable asks for it.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/entity.h"
#include "support/offscreen_test.h"

#include <algorithm>
#include <filesystem>

using namespace Engine;
using namespace Testing;

namespace {

// Sums the three colour channels and leaves alpha out: black gives 0 and white 3.
float Brightness(Color color)
{
    return color.r + color.g + color.b;
}

class ParticleDrawing : public OffscreenTest {
protected:
    explicit ParticleDrawing(Vec2 size = {180, 320}) : OffscreenTest(size)
    {
        // Eight units back from the origin, where the tests put their effects.
        camera->GetEntity().SetPosition({0, 0, -8});
    }

    ParticleSystem& Add(Vec3 place, ParticleSettings settings)
    {
        Entity& entity = Entity::Create("Effect");
        entity.SetPosition(place);
        auto& system = entity.Add<ParticleSystem>();
        system.settings = std::move(settings);
        return system;
    }
};

TEST_F(ParticleDrawing, GlowsAddLightAndDustHidesWhatIsBehind)
{
    // One particle without speed or spread stays exactly at its entity, so the pixel to look at is
    // known. Its life of 5 seconds keeps it there through the later draws.
    const ParticleSettings still{.Duration = 0.1f,
                                 .Lifetime = {5, 5},
                                 .Speed = {0, 0},
                                 .Size = {1.5f, 1.5f},
                                 .Bursts = {{.Time = 0, .Count = 1}},
                                 .Radius = 0};
    ParticleSystem& glow = Add({-1.5f, 0, 0}, still);
    // Keeps the default blending, which adds its colour to what is behind it.
    glow.settings.StartColor = Color::Rgb(0x4060FF);
    ParticleSystem& dust = Add({1.5f, 0, 0}, still);
    dust.settings.StartColor = Color::Rgb(0xFF2020);
    dust.settings.Blend = Blending::Transparent;
    Draw();
    // A pixel near the corner, away from both effects, stands for the background in the
    // comparisons.
    const Color background = At({2, 2});
    EXPECT_LT(Brightness(AtWorld({-1.5f, 0, 0})), Brightness(background) + 0.1f) << "not yet played";

    glow.Play();
    dust.Play();
    Draw();
    const Color glowCentre = AtWorld({-1.5f, 0, 0});
    EXPECT_GT(glowCentre.b, background.b + 0.5f);
    EXPECT_GT(glowCentre.r, background.r) << "added to the background";
    // The dust's own blue is 0x20, about 0.13. Mixed over the background it brings the blue down,
    // which added light could not do.
    const Color dustCentre = AtWorld({1.5f, 0, 0});
    EXPECT_GT(dustCentre.r, 0.9f);
    EXPECT_LT(dustCentre.b, background.b) << "mixed over the background";
    // A soft dot: full at its centre, clear at the card's corner.
    EXPECT_LT(Brightness(AtWorld({1.5f + 0.7f, 0.7f, 0})), Brightness(background) + 0.05f);

    // The cards turn to face the camera wherever it looks from.
    camera->GetEntity().SetPosition({-8, 0, 0});
    // Now the camera looks along +x from x = -8, with the glow 6.5 away and the dust 9.5, straight
    // behind it. A card that kept its first direction would be seen edge on.
    camera->GetEntity().SetRotation(FromEuler({0, 90, 0}));
    Draw();
    EXPECT_GT(AtWorld({-1.5f, 0, 0}).b, background.b + 0.5f);
}

TEST_F(ParticleDrawing, ASystemsParticlesAreDrawnTogether)
{
    ParticleSystem& sparks = Add({}, {.Duration = 0.1f,
                                      .Lifetime = {5, 5},
                                      .Speed = {0, 0.5f},
                                      .Bursts = {{.Time = 0, .Count = 100}},
                                      .Radius = 2});
    sparks.Play();
    Draw();
    const auto& stats = window->GetRenderer().LastStats();
    // At least 100, as other things in the picture may count too. Three draw calls for them leave
    // no room for one call a particle.
    EXPECT_GE(stats.instances, 100);
    EXPECT_LE(stats.drawCalls, 3);
}

/// Not a check: a picture of every preset in play, to judge by eye.
class ParticlePresets : public ParticleDrawing {
protected:
    ParticlePresets() : ParticleDrawing({540, 960}) {}
};

TEST_F(ParticlePresets, EveryPresetInPlay)
{
    if (!std::getenv("TOLVANE_TEST_SHOTS"))
        GTEST_SKIP() << "only for a look, with TOLVANE_TEST_SHOTS set";
    camera->GetEntity().SetPosition({0, 19, -8});
    camera->GetEntity().SetRotation(FromEuler({55, 0, 0}));
    camera->background = Color::Rgb(0x7FC8F0);
    Entity& sun = Entity::Create("Sun");
    sun.SetRotation(FromEuler({50, 30, 0}));
    sun.Add<Light>();
    AddSolid("Road", MeshShapes::Box({12, 0.5f, 30}), Color::Rgb(0x6F86B8), {0, -0.25f, 8});

    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(AssetsFolder() + "/particles"))
        names.push_back(file.path().stem().string());
    // The directory gives its files in no particular order, and sorting keeps a preset in the same
    // place from picture to picture.
    std::ranges::sort(names);
    const Color colors[] = {Color::Rgb(0x00BE1A), Color::Rgb(0xE8283C), Color::Rgb(0xFFD21F)};
    int i = 0;
    for (const std::string& name : names) {
        const int row = i / 4;
        // Four to a row: the sixth preset, i = 5, falls in row 1 and column 1, so x is (1 - 1.5) *
        // 3.2 = -1.6 and z is 3.6.
        ParticleSystem& system =
            Add({(static_cast<float>(i % 4) - 1.5f) * 3.2f, 1, static_cast<float>(row) * 3.6f}, {});
        system.Use(name, colors[i % 3]);
        if (name.ends_with("wind"))
            system.GetEntity().SetRotation(FromEuler({0, 180, 0}));
        // These throw upwards.
        if (name == "chest_open" || name == "upgrade_flash" || name == "wall_chips" ||
            name == "chest_damage" || name == "confetti")
            system.GetEntity().SetRotation(FromEuler({-90, 0, 0}));
        system.Play();
        Entity& label = Entity::Create(name);
        label.SetPosition(system.GetEntity().Position() + Vec3(0, -0.9f, -1.3f));
        // Tilted by the same 55 degrees as the camera, so that the label faces it.
        label.SetRotation(FromEuler({55, 0, 0}));
        auto& text = label.Add<WorldText>();
        text.text = name;
        text.height = 0.5f;
        text.style = {.face = FontFace::Heading, .pixelSize = 40, .outline = {Color::Rgb(0x303040), 4}};
        ++i;
    }
    // A quarter of a second in, when short bursts have spread but are not yet gone.
    RunSeconds(0.25f);
    Draw();
}

} // namespace
