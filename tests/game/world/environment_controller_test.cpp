/*
 * Runs the EnvironmentController on hand-made presets and checks what reaches the materials, the
 * sky, the sun and the water tiles. The fixture serves its own materials through Resources, so
 * what the controller writes to a shared material can be read back by name; the water is read from
 * a tile, because the tiles show a copy. A test calls Start(), then Load() or a dispatched event,
 * and compares the outcome with the settings in s. A loaded theme is due at once, while fades, the
 * sun's turn and the sea need frames to run. The last test loads the project's settings instead.
 */
#include "engine/render/render_settings.h"
#include "engine/scene/entity.h"
#include "framework/framework_test.h"
#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "game/world/environment_controller.h"
#include "game/world/finish/finish_layout.h"

#include <cmath>
#include <map>

using namespace Engine;
using namespace Game::Constants;
using namespace Testing;
using Game::Configs::EnvironmentPreset;
using Game::Configs::EnvironmentSettings;
using Game::Configs::PathPreset;
using Game::Configs::SkyPreset;
using Game::Configs::WaterPreset;
using Game::Controllers::Gameplay::EnvironmentController;
using Game::Models::GameModel;
using Game::Views::Gameplay::BuildWaterTile;
using Game::Views::Gameplay::EnvironmentView;
using Game::Views::Gameplay::FinishSegmentView;
using Game::Views::Gameplay::WaterView;

namespace {

// Derives a whole preset from two numbers, so presets differ in every field and a mix-up shows.
// The second colour is the inverse of the first (0x101010 gives 0xEFEFEF), and the speeds stand at
// 1 : 2 : 3, so a speed of 6 gives a WaveSpeed of 18.
WaterPreset Water(uint32_t first, float speed)
{
    return {.FirstColor = Color::Rgb(first),
            .SecondColor = Color::Rgb(first ^ 0xFFFFFF),
            .SpeedX = speed,
            .SpeedY = speed * 2,
            .WaveSpeed = speed * 3};
}

// MainColor is white in every sky built here, so skies are told apart by hue and fog alone.
SkyPreset Sky(float hue, uint32_t fog)
{
    return {.Hue = hue, .MainColor = Colors::White, .FogColor = Color::Rgb(fog)};
}

// Flipping the low four bits of each channel keeps borders and floor distinct: a floor of 0x111111
// gets borders of 0x1E1E1E.
PathPreset Path(uint32_t floor)
{
    return {.FloorColor = Color::Rgb(floor), .BordersColor = Color::Rgb(floor ^ 0x0F0F0F)};
}

/// Whether the rotation turns +z where the Euler angles do.
bool Faces(Quat rotation, Vec3 euler, float tolerance = 1e-4f)
{
    // Comparing where +z lands ignores a roll about that axis. The length is the chord between two
    // unit vectors, so a tolerance of 0.06 allows about 3.4 degrees.
    return glm::length(rotation * Axis::Z - FromEuler(euler) * Axis::Z) < tolerance;
}

// Compares with a tolerance, since a colour that went through a blend can miss its preset by a
// rounding error.
bool Same(Color a, Color b)
{
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

// Builds the scene by hand but leaves the controller to Start(), so a test can still alter s
// before the controller exists. The context and segment pointers stay null until Start() has run,
// so Load() and TileFog() need it first.
class Environment : public FrameworkTest {
protected:
    Environment()
    {
        // A step of 3 gives each theme three levels in a row. With times of one second, the
        // seconds a test runs are also the fraction of the fade or turn that has passed.
        s.ChangePresetLevelStep = 3;
        s.ColorChangeTime = 1;
        s.SunRotationTime = 1;
        s.DefaultSunRotation = {50, -30, 0};
        s.BigBossSunRotation = {30, 90, 0};
        s.WaterGridSizeX = 3;
        s.WaterGridSizeZ = 4;
        s.WaterSampleSize = 10;
        s.WaterPositionY = -2;
        s.WaterMaterial.path = "water";
        s.MaterialsWithFog = {{"fogged"}};
        s.FloorMaterial.path = "floor";
        s.TransparentFloorMaterial.path = "glass";
        s.BordersMaterial.path = "borders";
        s.DefaultWaterPreset = Water(0x101010, 1);
        s.BlueWaterPreset = Water(0x202020, 2);
        s.DarkWaterPreset = Water(0x303030, 3);
        s.LavaWaterPreset = Water(0x404040, 4);
        s.AcidWaterPreset = Water(0x505050, 5);
        s.GemRushWaterPreset = Water(0x606060, 6);
        s.DefaultSkyPreset = Sky(0.0f, 0x010101);
        s.OrangeSkyPreset = Sky(0.1f, 0x020202);
        s.YellowSkyPreset = Sky(0.2f, 0x030303);
        s.PinkSkyPreset = Sky(0.3f, 0x040404);
        s.PurpleSkyPreset = Sky(0.4f, 0x050505);
        // A hue of 0.8 lies above every other sky's, so a fade back from gem rush must pass
        // through values strictly between the two.
        s.GemRushSkyPreset = Sky(0.8f, 0xF0F0F0);
        s.DefaultPathPreset = Path(0x111111);
        s.NavyBluePathPreset = Path(0x222222);
        s.OrangePathPreset = Path(0x333333);
        s.BrightPathPreset = Path(0x444444);
        s.BluePathPreset = Path(0x555555);
        s.PinkPathPreset = Path(0x666666);
        s.GemRushPathPreset = Path(0x777777);

        for (const char* name : {"water", "fogged", "floor", "glass", "borders"})
            materials[name] = std::make_shared<Material>(name == std::string("water") ? "water" : "lit");
        // Answers material paths from the map, so the controller and the test hold the same
        // objects. A path outside the map yields null.
        Resources::AddSource<Material>([this](const std::string& path) -> std::shared_ptr<Material> {
            const auto found = materials.find(path);
            return found == materials.end() ? nullptr : found->second;
        });

        Entity& root = Entity::Create("Environment");
        Entity& sky = root.AddChild("Sky");
        Entity& water = root.AddChild("Water");
        sun = &root.AddChild("Sun");
        view = &root.Add<EnvironmentView>(Game::Views::Gameplay::EnvironmentViewParts{
            sky, water, *sun, ObjectTemplate<WaterView>("Tile", [](Entity& e) -> WaterView& {
                return BuildWaterTile(e, 10);
            })});
    }

    void Start()
    {
        context = &StartContext([this](TestContext& context) {
            context.BindInstance(*view);
            context.BindInstance(model);
            context.BindInstance(s);
            context.BindEmptyList<FinishSegmentView>();
            context.BindController<EnvironmentController>();
        });
        // The finish track makes its tiles when the context starts, before the first level loads.
        Entity& tile = Entity::Create("FinishSegment");
        // The list is filled only after the context has started, so the controller must look at
        // its contents when it applies a theme; a copy taken at initialization would miss this
        // tile and TileFog() would show it.
        context->Get<std::vector<FinishSegmentView*>>().push_back(
            &Game::Views::Gameplay::BuildFinishSegment(tile, 2));
        segment = &tile;
    }

    void Load(int level, LevelType type = LevelType::Regular)
    {
        // Loaded carries no payload, so the level and its type have to be in the model before the
        // event goes out. Because of the default type, a plain Load(n) also leaves a big boss or
        // gem rush level.
        model.Level = level;
        model.LevelType = type;
        context->DispatchEvent(LevelEvents::Loaded);
    }

    Material& TheWater() const
    {
        // Taken from the first tile, since the map's "water" entry is the original and not what
        // the tiles show. The tiles exist only once the context has started.
        return *view->WaterContainer().Children().front()->Get<MeshRenderer>()->materials.front();
    }
    Color WaterColor() const { return TheWater().GetColor("_Color"); }
    // The fallback of -1 matches no preset, so a sky whose hue was never set fails the comparison;
    // a fallback of 0 would pass for the default sky.
    float Hue() const { return view->SkyRenderer().GetFloat("_Hue", -1); }
    Color Fog(const std::string& name) const { return materials.at(name)->GetColor("_FogColor"); }
    Color FloorColor() const { return materials.at("floor")->GetColor("_Color"); }
    /// The fog on both of the finish tile's own materials, or nothing when they disagree.
    Color TileFog() const
    {
        // at() throws if the tile has fewer than two materials. On a disagreement the result has
        // channels of -1, which no preset's fog comes near, so a later Same() fails.
        const auto& own = segment->Get<MeshRenderer>()->materials;
        const Color frame = own.at(0)->GetColor("_FogColor");
        return Same(frame, own.at(1)->GetColor("_FogColor")) ? frame : Color{-1, -1, -1, -1};
    }

    /// Which theme shows, by the water, sky, road and fog all agreeing on it.
    void ExpectTheme(const WaterPreset& water, const SkyPreset& sky, const PathPreset& path,
                     const std::string& what)
    {
        // Fog is read from the shared fogged material, the water copy and the finish tile, because
        // these are separate objects and one could be missed. The opaque and the glass floor must
        // both carry FloorColor. Of the water's speeds only WaveSpeed is compared.
        EXPECT_TRUE(Same(WaterColor(), water.FirstColor)) << what;
        EXPECT_TRUE(Same(TheWater().GetColor("_RippleColor"), water.SecondColor)) << what;
        EXPECT_FLOAT_EQ(TheWater().GetFloat("_WaveSpeed"), water.WaveSpeed) << what;
        EXPECT_FLOAT_EQ(Hue(), sky.Hue) << what;
        EXPECT_TRUE(Same(Fog("fogged"), sky.FogColor)) << what;
        EXPECT_TRUE(Same(TheWater().GetColor("_FogColor"), sky.FogColor)) << what;
        EXPECT_TRUE(Same(TileFog(), sky.FogColor)) << what;
        EXPECT_TRUE(Same(FloorColor(), path.FloorColor)) << what;
        EXPECT_TRUE(Same(materials.at("glass")->GetColor("_Color"), path.FloorColor)) << what;
        EXPECT_TRUE(Same(materials.at("borders")->GetColor("_Color"), path.BordersColor)) << what;
    }

    EnvironmentSettings s;
    GameModel model;
    std::map<std::string, std::shared_ptr<Material>> materials;
    EnvironmentView* view = nullptr;
    Entity* sun = nullptr;
    Entity* segment = nullptr;
    TestContext* context = nullptr;
};

// Pins the order of the lists, since a preset is picked by its index: Dark is water 2, Lava water
// 4, Purple sky 4 and Pink path 5. Each of them gets a value of its own first, so what comes back
// tells which one it was.
TEST(EnvironmentPresets, ListsAndThemesAreCopiesInTheirOrder)
{
    EnvironmentSettings s;
    s.DarkWaterPreset.SpeedX = 3;
    s.LavaWaterPreset.SpeedX = 5;
    s.PurpleSkyPreset.Hue = 0.4f;
    s.PinkPathPreset.FloorColor = Colors::White;
    s.BluePathPreset.FloorColor = Color::Rgb(0x0000FF);
    EXPECT_EQ(s.GetWaterPresets().size(), 5u);
    EXPECT_EQ(s.GetWaterPreset(2).SpeedX, 3);
    EXPECT_EQ(s.GetWaterPreset(4).SpeedX, 5);
    EXPECT_EQ(s.GetSkyPreset(4).Hue, 0.4f);
    EXPECT_EQ(s.GetPathPresets().size(), 6u);
    EXPECT_EQ(s.GetPathPreset(5).FloorColor, Colors::White);
    // Six paths make 5 the last index. One past it and a negative index must both throw instead of
    // reading outside the list.
    EXPECT_THROW(s.GetPathPreset(6), std::out_of_range);
    EXPECT_THROW(s.GetWaterPreset(-1), std::out_of_range);

    auto themes = s.GetEnvironmentPresets();
    ASSERT_EQ(themes.size(), 4u);
    EXPECT_EQ(themes[3].WaterPreset.SpeedX, 3);
    EXPECT_EQ(themes[3].PathPreset.FloorColor, Color::Rgb(0x0000FF));
    themes[3].WaterPreset.SpeedX = 9;
    EXPECT_EQ(s.DarkWaterPreset.SpeedX, 3) << "a copy";

    // The blends touch the colours (and hue) only.
    WaterPreset water{.FirstColor = {}, .SecondColor = {}, .SpeedX = 7, .SpeedY = 7, .WaveSpeed = 7};
    // A quarter of the way from white to black leaves red at 1 − 0.25 = 0.75. SpeedX stays 7
    // although the two ends carry 1 and 2.
    water.LerpPresets({.FirstColor = Colors::White, .SpeedX = 1}, {.FirstColor = Colors::Black, .SpeedX = 2},
                      0.25f);
    EXPECT_FLOAT_EQ(water.FirstColor.r, 0.75f);
    EXPECT_EQ(water.SpeedX, 7);
    SkyPreset sky{.Hue = 0, .MainColor = Colors::White, .FogColor = {}};
    // Halfway between hues 0.2 and 0.6 is 0.4. The first end leaves FogColor out, so green goes
    // from 0 to 1 and stands at 0.5.
    sky.LerpPresets({.Hue = 0.2f}, {.Hue = 0.6f, .FogColor = Colors::White}, 0.5f);
    EXPECT_FLOAT_EQ(sky.Hue, 0.4f);
    EXPECT_FLOAT_EQ(sky.FogColor.g, 0.5f);
    EXPECT_EQ(sky.MainColor, Colors::White);
}

TEST_F(Environment, EachLevelTakesItsThemeAndSpecialLevelsTheirOwn)
{
    Start();
    const auto themes = s.GetEnvironmentPresets();
    // The theme is level / 3 in whole numbers, modulo the four themes: level 11 gives 3, level 12
    // wraps to 0, and level 40 gives 13 % 4 = 1. Pairs such as 2 and 3 or 11 and 12 sit on both
    // sides of a change, where an off-by-one would show.
    for (const auto& [level, theme] : std::vector<std::pair<int, int>>{
             {0, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {9, 3}, {11, 3}, {12, 0}, {40, 1}}) {
        Load(level);
        const EnvironmentPreset& t = themes[static_cast<size_t>(theme)];
        ExpectTheme(t.WaterPreset, t.SkyPreset, t.PathPreset, "level " + std::to_string(level));
    }
    // As regular levels, 0, 4 and 7 would take themes 0, 1 and 2, so one result for all three
    // shows that the type overrides the number.
    for (int level : {0, 4, 7}) {
        Load(level, LevelType::BigBoss);
        ExpectTheme(s.LavaWaterPreset, s.YellowSkyPreset, s.DefaultPathPreset, "big boss");
        Load(level, LevelType::GemRush);
        ExpectTheme(s.GemRushWaterPreset, s.GemRushSkyPreset, s.GemRushPathPreset, "gem rush");
    }

    // The developer panel's choice; a step of 0 keeps every level on the first theme.
    context->DispatchEvent(Events::EnvironmentChanged, themes[2]);
    ExpectTheme(themes[2].WaterPreset, themes[2].SkyPreset, themes[2].PathPreset, "chosen");
    s.ChangePresetLevelStep = 0;
    // With a step of 3 this level would take theme 3, so landing on theme 0 comes from the step.
    // Dividing the level by a step of 0 would be undefined, so that case cannot go through the
    // usual formula.
    Load(9);
    ExpectTheme(themes[0].WaterPreset, themes[0].SkyPreset, themes[0].PathPreset, "step 0");

    // Quitting leaves the shared materials in their default colours.
    Load(3);
    context->Root().ApplicationQuit();
    ExpectTheme(s.DefaultWaterPreset, s.DefaultSkyPreset, s.DefaultPathPreset, "quit");
}

TEST_F(Environment, RageTurnsToTheGemRushColoursAndFadesBackUntilARestart)
{
    Start();
    Load(3);
    const EnvironmentPreset theme = s.GetEnvironmentPresets()[1];
    context->DispatchEvent(Events::RageModeEnter);
    // No frame has run since the event, so entering rage must apply its colours at once; only
    // leaving it fades.
    EXPECT_TRUE(Same(WaterColor(), s.GemRushWaterPreset.FirstColor));
    EXPECT_FLOAT_EQ(Hue(), s.GemRushSkyPreset.Hue);
    EXPECT_TRUE(Same(TileFog(), s.GemRushSkyPreset.FogColor)) << "the finish track's fog";
    EXPECT_TRUE(Same(FloorColor(), theme.PathPreset.FloorColor)) << "the road keeps its colours";

    context->DispatchEvent(Events::RageModeExit);
    // Half of ColorChangeTime, so the hue has left gem rush's 0.8 but not reached the theme's. The
    // 0.7 s that follow bring the total to 1.2 s, past the end of the fade.
    RunSeconds(0.5f);
    EXPECT_GT(Hue(), theme.SkyPreset.Hue);
    EXPECT_LT(Hue(), s.GemRushSkyPreset.Hue);
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(Hue(), theme.SkyPreset.Hue);
    EXPECT_TRUE(Same(WaterColor(), theme.WaterPreset.FirstColor));
    EXPECT_TRUE(Same(Fog("fogged"), theme.SkyPreset.FogColor));
    EXPECT_FLOAT_EQ(TheWater().GetFloat("_WaveSpeed"), s.GemRushWaterPreset.WaveSpeed)
        << "until the next reset";

    // A restart in the middle of a fade stops it, with the level's own speeds back.
    context->DispatchEvent(Events::RageModeEnter);
    context->DispatchEvent(Events::RageModeExit);
    RunSeconds(0.3f);
    context->DispatchEvent(LevelEvents::Restart);
    // Runs to 1.3 s after the exit, past the old fade's end, so a fade that outlived the restart
    // has had its chance to write. The wave speed checked by ExpectTheme shows that the restart
    // applied the whole preset and not just its colours.
    RunSeconds(1);
    ExpectTheme(theme.WaterPreset, theme.SkyPreset, theme.PathPreset, "restart");

    // In gem rush, rage changes nothing.
    Load(0, LevelType::GemRush);
    context->DispatchEvent(Events::RageModeEnter);
    context->DispatchEvent(Events::RageModeExit);
    // Half a second in, a fade started by this exit would stand between two themes and fail the
    // comparison.
    RunSeconds(0.5f);
    ExpectTheme(s.GemRushWaterPreset, s.GemRushSkyPreset, s.GemRushPathPreset, "gem rush");
}

TEST_F(Environment, TheSunTurnsAtTheBigBossAndBackOnReset)
{
    Start();
    Load(0, LevelType::BigBoss);
    // Loading a big boss level leaves the sun alone; it turns only once the boss is reached.
    EXPECT_TRUE(Faces(sun->Rotation(), s.DefaultSunRotation));
    context->DispatchEvent(BigBossEvents::Reached);
    // Half of SunRotationTime: x goes from 50 to 30 and stands at 40, y goes from −30 to 90 and
    // stands at 30.
    RunSeconds(0.5f);
    // Euler angles blended one by one, to within a frame's turn.
    EXPECT_TRUE(Faces(sun->Rotation(), {40, 30, 0}, 0.06f));
    RunSeconds(0.6f);
    EXPECT_TRUE(Faces(sun->Rotation(), s.BigBossSunRotation));
    context->DispatchEvent(LevelEvents::Restart);
    // No frame has run since the restart, so the sun must jump back and not turn back.
    EXPECT_TRUE(Faces(sun->Rotation(), s.DefaultSunRotation));
}

TEST_F(Environment, TheSeaMovesInWholeTilesWithTheCameraAndTheSkyAlong)
{
    Start();
    const auto& tiles = view->WaterContainer().Children();
    ASSERT_EQ(tiles.size(), 12u);
    // i outer, j inner: x = 10 i − 10, z = 10 j − 20, and one row on with the camera at 0.
    EXPECT_TRUE(IsNear(tiles[0]->Position(), {-10, -2, -10}));
    // Each i holds four tiles, so index 5 is i 1, j 1: x = 10 − 10 = 0 and z = 10 − 20 + 10 = 0.
    EXPECT_TRUE(IsNear(tiles[5]->Position(), {0, -2, 0}));
    EXPECT_EQ(tiles[5]->Name(), "WaterSample");
    EXPECT_EQ(tiles[5]->Get<MeshRenderer>()->materials.front().get(), &TheWater());
    EXPECT_NE(&TheWater(), materials.at("water").get()) << "the controller's own copy";

    Entity& sky = *view->GetEntity().Find("Sky");
    // The expected rows are floor(z / 10) + 1, held at 0 or more: 14 gives 2, −10 gives 0, and −35
    // would give −3 but stays at 0. The last case goes from 0 to 10 rows within one frame, so the
    // sea must be placed from the camera's position and not moved on one row a frame.
    for (const auto& [z, rows] :
         std::vector<std::pair<float, float>>{{0, 1}, {14, 2}, {-10, 0}, {-35, 0}, {95, 10}}) {
        model.CameraPointerPosition.z = z;
        RunFrames(1);
        // The sky follows the camera exactly, at a fixed distance of 10, while the tiles jump by
        // whole lengths.
        EXPECT_FLOAT_EQ(sky.LocalPosition().z, z + 10);
        EXPECT_FLOAT_EQ(tiles[5]->Position().z, 10 * (rows + 1) - 20) << z;
        EXPECT_FLOAT_EQ(tiles[5]->Position().x, 0);
    }
}

TEST_F(Environment, TilesOfNoSizeLeaveNoNaN)
{
    // Has to be set before Start(), which places the tiles. With a size of 0 the row count would
    // be 25 / 0, which is infinite, and infinity times 0 is NaN.
    s.WaterSampleSize = 0;
    Start();
    model.CameraPointerPosition.z = 25;
    RunFrames(2);
    for (const auto& tile : view->WaterContainer().Children()) {
        EXPECT_TRUE(std::isfinite(tile->Position().z));
        EXPECT_TRUE(std::isfinite(tile->Position().x));
    }
}

} // namespace

namespace {

using ProjectEnvironment = EngineTest;

TEST_F(ProjectEnvironment, TheSettingsAndTheirMaterialsLoad)
{
    const auto loaded = Game::Configs::LoadSettings<EnvironmentSettings>();
    // A step of 0 would hold every level on the first theme, and a tile size of 0 would leave the
    // sea without whole tiles to move by, so both must be positive in the project's settings.
    EXPECT_GT(loaded->ChangePresetLevelStep, 0);
    EXPECT_GT(loaded->WaterSampleSize, 0);
    EXPECT_EQ(loaded->WaterMaterial.Load()->Shader(), "water");
    EXPECT_TRUE(loaded->TransparentFloorMaterial.Load()->IsTransparent());
    EXPECT_EQ(loaded->MaterialsWithFog.size(), 3u);
    for (const auto& material : loaded->MaterialsWithFog)
        EXPECT_TRUE(material.Load());
    EXPECT_TRUE(loaded->FloorMaterial.Load() && loaded->BordersMaterial.Load());
}

} // namespace
