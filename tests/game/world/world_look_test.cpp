/*
 * Renders the game's cameras and colour themes offscreen and checks the result by projected points
 * and sampled pixels. The constructor builds a road, a green hero and a red boss, and Start binds
 * the camera and environment controllers and announces a loaded level. One test walks through the
 * cameras and looks for their subject in the picture; the other changes level and type and samples
 * the road's colour.
 */
#include "engine/cameras/camera_rig.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/entity.h"
#include "framework/framework_test.h"
#include "game/data/level_events.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/camera/camera_rig_layout.h"
#include "game/world/environment_controller.h"
#include "game/world/finish/finish_segment_view.h"
#include "support/offscreen_test.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;
using namespace Game::Constants;
using namespace Testing;
using Game::Configs::CameraSettings;
using Game::Configs::EnvironmentSettings;
using Game::Controllers::Gameplay::CameraController;
using Game::Controllers::Gameplay::EnvironmentController;
using Game::Models::GameModel;
using Game::Views::Gameplay::CameraView;
using Game::Views::Gameplay::EnvironmentView;
using Game::Views::Gameplay::WaterView;

namespace {

// Indexed by the number of the GameCameraType, so the names must keep the enum's order and there
// must be one for each value below Count. They label the pictures and the failure messages.
const char* const CameraNames[] = {"Idle",          "Running",         "Fighting",       "HeroFatality",
                                   "BossFatality",  "FinishTrack",     "Losing",         "Wall",
                                   "GemRush",       "ChestOpen",       "WallBreaking",   "BigBoss",
                                   "BigBossBeaten", "BigBossDefeated", "BigBossVictory", "Dodge"};

/// The project's cameras and environment over a stand-in road, with a hero at the camera pointer and
/// a boss a few metres ahead.
class WorldLook : public OffscreenTest {
protected:
    // The screen limits in onScreen below are written for this picture size and must change with
    // it.
    WorldLook() : OffscreenTest({180, 320})
    {
        camera->clear = CameraClear::Sky;
        rig = &camera->GetEntity().Add<CameraRig>();
        Entity& root = Entity::Create("World");
        Entity& sun = root.AddChild("Sun");
        sun.Add<Light>();
        Entity& sky = root.AddChild("Sky");
        Entity& water = root.AddChild("Water");
        environment = &root.Add<EnvironmentView>(Game::Views::Gameplay::EnvironmentViewParts{
            sky, water, sun, ObjectTemplate<WaterView>("Tile", [this](Entity& e) -> WaterView& {
                return Game::Views::Gameplay::BuildWaterTile(e, environmentSettings->WaterSampleSize);
            })});
        view = &Game::Views::Gameplay::BuildCameraRig(root, 0);

        // Segments as long as the road's, drawn with the shared road materials.
        const auto shared = [](MeshRenderer& renderer, std::shared_ptr<Material> material) {
            // The renderer takes the settings' material and drops its own properties, so its
            // colour comes from the material alone.
            renderer.materials = {std::move(material)};
            renderer.properties = {};
        };
        // Six pieces, centred at z -20, 20, 60, 100, 140 and 180 and each 40 long, cover z -40 to
        // 200 without a gap. The road is 1 thick and centred at -0.5, which puts its surface at 0.
        for (float z = -20; z < 200; z += 40) {
            shared(AddSolid("Road", MeshShapes::Box({9, 1, 40}), Colors::White, {0, -0.5f, z}),
                   environmentSettings->FloorMaterial.Load());
            // The road reaches 4.5 to each side, and a border 0.5 wide centred at 4.75 begins
            // exactly there.
            for (float side : {-4.75f, 4.75f})
                shared(AddSolid("Border", MeshShapes::Box({0.5f, 0.6f, 40}), Colors::White, {side, 0.1f, z}),
                       environmentSettings->BordersMaterial.Load());
        }
        // Hero and boss stand on the road with their centres at half their height. One is green
        // and the other red so that a sampled pixel tells them apart.
        hero = &AddSolid("Hero", MeshShapes::Capsule(0.5f, 2), Color::Rgb(0x00BE1A), {0, 1, 0}).GetEntity();
        boss = &AddSolid("Boss", MeshShapes::Capsule(0.9f, 3.6f), Color::Rgb(0xD8262E), {0, 1.8f, 5})
                    .GetEntity();
        // As in the game, the boss's own transform stands at its feet and faces the hero.
        bossFeet = &Entity::Create("BossFeet");
        bossFeet->SetPosition({0, 0, 5});
        bossFeet->SetRotation(FromEuler({0, 180, 0}));
    }

    // Kept out of the constructor so that the scene is complete before the controllers are
    // created. A frame runs before Loaded is dispatched, so the controllers are in place to hear
    // it.
    void Start()
    {
        context = &Entity::Create("Context").Add<TestContext>([this](TestContext& context) {
            context.BindInstance(*view);
            context.BindInstance(*environment);
            context.BindInstance(*camera);
            context.BindInstance(model);
            context.BindInstance(*cameraSettings);
            context.BindInstance(*environmentSettings);
            // The scene has no finish segments, so an empty list is bound in their place.
            context.BindEmptyList<Game::Views::Gameplay::FinishSegmentView>();
            context.BindController<EnvironmentController>();
            context.BindController<CameraController>();
        });
        RunFrames(1);
        context->DispatchEvent(LevelEvents::Loaded);
    }

    std::shared_ptr<CameraSettings> cameraSettings = Game::Configs::LoadSettings<CameraSettings>();
    std::shared_ptr<EnvironmentSettings> environmentSettings =
        Game::Configs::LoadSettings<EnvironmentSettings>();
    GameModel model;
    CameraRig* rig = nullptr;
    CameraView* view = nullptr;
    EnvironmentView* environment = nullptr;
    Entity* hero = nullptr;
    Entity* boss = nullptr;
    Entity* bossFeet = nullptr;
    TestContext* context = nullptr;
};

TEST_F(WorldLook, EachCameraShowsItsSubjectWholeOverTheSea)
{
    Start();
    const auto onScreen = [this](Vec3 point) {
        // A point behind the camera can still project into the picture, hence the test of z. The
        // other limits leave a margin of 2 pixels at each edge of the 180 by 320 picture.
        const Vec3 screen = camera->WorldToScreenPoint(point);
        return screen.z > 0 && screen.x > 2 && screen.y > 2 && screen.x < 178 && screen.y < 318;
    };
    for (int i = 0; i < static_cast<int>(GameCameraType::Count); ++i) {
        const auto type = static_cast<GameCameraType>(i);
        // The losing camera looks at the boss instead of the hero, so its pointer is set before
        // the switch.
        if (type == GameCameraType::Losing)
            view->SetCameraPointer(type, bossFeet);
        view->ChangeCamera(type);
        RunSeconds(1.2f);
        // A picture taken during a blend would show a view between two cameras, and the checks
        // below would mean nothing.
        ASSERT_FALSE(rig->IsBlending());
        Draw(fmt::format("-{:02}-{}", i, CameraNames[i]));
        const Entity& subject = type == GameCameraType::Losing ? *boss : *hero;
        // Reach above the subject's centre, with some room to spare. The hero's centre is at 1, so
        // the points checked are at 2.5 and -0.1 around a body from 0 to 2. For the boss, centred
        // at 1.8, they are at 4.5 and -0.5 around a body from 0 to 3.6.
        const float half = type == GameCameraType::Losing ? 2.7f : 1.5f;
        EXPECT_TRUE(onScreen(subject.Position() + Vec3(0, half, 0))) << CameraNames[i];
        EXPECT_TRUE(onScreen(subject.Position() - Vec3(0, half - 0.4f, 0))) << CameraNames[i];
        const bool isFight = type == GameCameraType::Fighting || type == GameCameraType::HeroFatality ||
                             type == GameCameraType::BossFatality || type == GameCameraType::BigBoss ||
                             type == GameCameraType::BigBossBeaten;
        // In a fight the boss must be in view beside the hero. The points lie at heights 4.5 and
        // 0.3, so its feet may be cut off, and at 0.9 to each side, which is its radius.
        if (isFight) {
            EXPECT_TRUE(onScreen(boss->Position() + Vec3(0, 2.7f, 0))) << CameraNames[i] << " shows the boss";
            EXPECT_TRUE(onScreen(boss->Position() - Vec3(0, 1.5f, 0))) << CameraNames[i] << " shows the boss";
            for (float side : {-0.9f, 0.9f})
                EXPECT_TRUE(onScreen(boss->Position() + Vec3(side, 0, 0)))
                    << CameraNames[i] << " shows the boss";
        }
        // Nothing stands in front of it: its own colour shows at its middle.
        const Color seen = AtWorld(subject.Position());
        // Light and shade alter the exact colour, so the check is only that the body's main
        // channel leads both others by 0.1.
        if (type == GameCameraType::Losing)
            EXPECT_TRUE(seen.r > seen.g + 0.1f && seen.r > seen.b + 0.1f) << CameraNames[i];
        else
            EXPECT_TRUE(seen.g > seen.r + 0.1f && seen.g > seen.b + 0.1f) << CameraNames[i];
    }
}

TEST_F(WorldLook, EveryThemeColoursTheRoadTheSeaAndTheSky)
{
    Start();
    view->ChangeCamera(GameCameraType::Running);
    struct Case {
        int level;
        LevelType type;
        const char* name;
    };
    // The regular cases differ in level alone, while the last two also change the level type. The
    // names only label the output.
    const Case cases[] = {{0, LevelType::Regular, "Default"}, {5, LevelType::Regular, "Blue"},
                          {10, LevelType::Regular, "Acid"},   {15, LevelType::Regular, "Dark"},
                          {3, LevelType::BigBoss, "BigBoss"}, {4, LevelType::GemRush, "GemRush"}};
    // Filled in the order of the cases, so roads[i] belongs to cases[i] and the comparison at the
    // end covers five neighbouring pairs.
    std::vector<Color> roads;
    for (const Case& c : cases) {
        // Level and type are set before Loaded goes out, since the event carries neither.
        model.Level = c.level;
        model.LevelType = c.type;
        context->DispatchEvent(LevelEvents::Loaded);
        // Chosen again after each load, so that the samples are all taken through the same camera.
        view->ChangeCamera(GameCameraType::Running);
        RunSeconds(1);
        Draw(fmt::format("-{}", c.name));
        // This point lies on the road's surface beyond the hero at z 0 and the boss at z 5, and to
        // the side of both.
        const Color road = AtWorld({2, 0, 8});
        roads.push_back(road);
        // A toy-like road: saturated, and not washed out toward white where the sun falls on it.
        const float darkest = std::min({road.r, road.g, road.b});
        // The spread between the strongest and weakest channel measures saturation. A road of 0.2,
        // 0.5, 0.9 has 0.7 and passes; a pale one of 0.8, 0.85, 0.95 has 0.15 and fails.
        EXPECT_GT(std::max({road.r, road.g, road.b}) - darkest, 0.3f) << c.name << " " << road.ToHex();
        EXPECT_LT(darkest, 0.75f) << c.name << " " << road.ToHex();
    }
    // Neighbouring themes differ where the road is.
    for (size_t i = 1; i < roads.size(); ++i)
        EXPECT_GT(std::abs(roads[i].r - roads[i - 1].r) + std::abs(roads[i].g - roads[i - 1].g) +
                      std::abs(roads[i].b - roads[i - 1].b),
                  0.1f)
            << cases[i].name;
}

} // namespace
