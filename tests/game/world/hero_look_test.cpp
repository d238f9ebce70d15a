/*
 * Runs the hero, crown, camera and environment controllers over a built scene and judges the
 * result from offscreen pictures. The constructor builds the views and seeds the model; Start then
 * binds them in a context and raises the events that load the level and set the hero running. The
 * test calls Start first, then alternates mob events, simulated time and Draw. Colours are read
 * with AtWorld after a Draw with no frame run in between, so world positions still match the
 * picture.
 */
#include "engine/cameras/camera_rig.h"
#include "engine/physics/box_collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/entity.h"
#include "framework/framework_test.h"
#include "game/data/events.h"
#include "game/data/layers.h"
#include "game/data/level_events.h"
#include "game/data/redeem_popup_settings.h"
#include "game/data/skin_shop_settings.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/camera/camera_rig_layout.h"
#include "game/world/environment_controller.h"
#include "game/world/finish/finish_segment_view.h"
#include "game/world/hero/hero_controller.h"
#include "game/world/hero/hero_crown_controller.h"
#include "game/world/hero/hero_layout.h"
#include "support/offscreen_test.h"

#include <algorithm>

using namespace Engine;
using namespace Game::Constants;
using namespace Testing;
using namespace Game::Configs;
using Game::Controllers::Gameplay::CameraController;
using Game::Controllers::Gameplay::EnvironmentController;
using Game::Controllers::Gameplay::HeroController;
using Game::Controllers::Gameplay::HeroCrownController;
using Game::Models::GameModel;
using Game::Views::Gameplay::HeroObjects;

namespace {

/// How far one colour is from another, summed over red, green and blue.
float Distance(Color a, Color b)
{
    // Runs from 0 for equal colours to 3 for black against white when channels lie between 0 and
    // 1; alpha is left out.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Spread between the strongest and the weakest channel, not divided by brightness: (0.9, 0.3, 0.3)
// gives 0.6 and every grey gives 0.
float Saturation(Color color)
{
    return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
}

/// The project's hero, crown, cameras and environment over a stand-in road, as the running camera
/// shows them.
class HeroLook : public OffscreenTest {
protected:
    HeroLook() : OffscreenTest({270, 480})
    {
        camera->clear = CameraClear::Sky;
        camera->fieldOfView = 55;
        camera->GetEntity().Add<CameraRig>();
        Entity& world = Entity::Create("World");
        Entity& sun = world.AddChild("Sun");
        sun.SetRotation(FromEuler({50, -35, 0}));
        sun.Add<Light>();
        Entity& sky = world.AddChild("Sky");
        Entity& water = world.AddChild("Water");
        environment = &world.Add<Game::Views::Gameplay::EnvironmentView>(
            {sky, water, sun,
             ObjectTemplate<Game::Views::Gameplay::WaterView>(
                 "Tile", [this](Entity& e) -> Game::Views::Gameplay::WaterView& {
                     return Game::Views::Gameplay::BuildWaterTile(e, environmentSettings->WaterSampleSize);
                 })});
        cameras = &Game::Views::Gameplay::BuildCameraRig(world, Game::Layers::Mask(Game::Layers::Roads));
        // Centres run from -20 to 260 in steps of 40, the length of a piece, so the road is
        // unbroken from z -40 to 280. A box 1 high centred at -0.5 has its top at y 0.
        for (float z = -20; z < 300; z += 40) {
            MeshRenderer& road = AddSolid("Road", MeshShapes::Box({9, 1, 40}), Colors::White, {0, -0.5f, z});
            road.materials = {environmentSettings->FloorMaterial.Load()};
            road.properties = {};
            road.GetEntity().SetLayer(Game::Layers::Roads);
            road.GetEntity().Add<BoxCollider>(Vec3(9, 1, 40));
        }
        // Filled in the body because the hero is built under the world entity created above; Start
        // dereferences the optional, so it must hold a value by then.
        objects.emplace(Game::Views::Gameplay::BuildHero(world, *colors));
        model.Level = 1;
        model.HeroSpeed = 12;
        model.HeroTargetLevel = 6;
    }

    void Start()
    {
        context = &Entity::Create("Context").Add<TestContext>([this](TestContext& context) {
            context.BindInstance(*cameras);
            context.BindInstance(*environment);
            context.BindInstance(*camera);
            context.BindInstance(objects->hero);
            context.BindInstance(objects->crown);
            context.BindInstance(objects->flyingCrown);
            context.BindInstance(objects->skin);
            context.BindInstance(shopModel);
            context.BindInstance(*shopSettings);
            context.BindInstance(model);
            context.BindInstance(*LoadSettings<CameraSettings>());
            context.BindInstance(*environmentSettings);
            context.BindInstance(*LoadSettings<HeroSettings>());
            context.BindInstance(*LoadSettings<Game::Configs::RedeemPopupSettings>());
            context.BindInstance(*LoadSettings<AnimationSettings>());
            context.BindInstance(*LoadSettings<ScaleSettings>());
            context.BindInstance(*colors);
            context.Bind<Game::Services::CharacterScaleUtil>();
            context.Bind<Game::Services::ColorUtil>();
            context.BindEmptyList<Game::Views::Gameplay::FinishSegmentView>();
            context.BindController<EnvironmentController>();
            context.BindController<CameraController>();
            context.BindController<HeroController>();
            context.BindController<HeroCrownController>();
        });
        RunFrames(1);
        context->DispatchEvent(LevelEvents::Loaded);
        context->DispatchEvent(Events::ScreenClicked);
    }

    // The height is scaled with the hero so that the sample stays on the body as it grows: 1.1
    // above its position at scale 1, 2.2 at scale 2.
    Vec3 Middle() const { return objects->hero.Position() + Vec3(0, 1.1f * objects->hero.Scale(), 0); }

    std::shared_ptr<EnvironmentSettings> environmentSettings = LoadSettings<EnvironmentSettings>();
    std::shared_ptr<ColorSettings> colors = LoadSettings<ColorSettings>();
    GameModel model;
    Game::Views::Gameplay::CameraView* cameras = nullptr;
    Game::Views::Gameplay::EnvironmentView* environment = nullptr;
    std::optional<HeroObjects> objects;
    Game::Features::SkinShop::SkinShopModel shopModel;
    std::shared_ptr<Game::Features::SkinShop::SkinShopSettings> shopSettings =
        LoadSettings<Game::Features::SkinShop::SkinShopSettings>();
    TestContext* context = nullptr;
};

TEST_F(HeroLook, TheHeroRunsInItsColourGrowsAndWearsItsCrownAtTheTargetLevel)
{
    Start();
    RunSeconds(1);
    Draw("-start");
    const Color running = AtWorld(Middle());
    EXPECT_LT(Distance(running, colors->MobColorA), 0.6f) << running.ToHex();

    // Screen distance from the hero's position to its crown point. Because it is measured after
    // projection, a camera that drew back as fast as the hero grows would fail the test.
    float lastHeight = camera->WorldToScreenPoint(objects->hero.CrownPosition()).y -
                       camera->WorldToScreenPoint(objects->hero.Position()).y;
    for (int level = 1; level <= 8; ++level) {
        context->DispatchEvent(Events::MobCollected, ColorType::First);
        RunSeconds(0.4f);
        // Draws at levels 4 and 8 only; the crown's colour below is read after the level 8
        // picture.
        if (level % 4 == 0)
            Draw(fmt::format("-level-{}", level));
        const float height = camera->WorldToScreenPoint(objects->hero.CrownPosition()).y -
                             camera->WorldToScreenPoint(objects->hero.Position()).y;
        // Each mob must add more than half a pixel to the last height, so the eight together add
        // more than 4.
        EXPECT_GT(height, lastHeight + 0.5f) << "growth shows on screen at level " << level;
        lastHeight = height;
    }
    ASSERT_TRUE(objects->crown.GetEntity().IsActiveInHierarchy());
    // The offset shifts the sample slightly up and towards negative z from the crown point, and is
    // multiplied by the scale to stay on the same spot of the grown crown.
    const Color crown =
        AtWorld(objects->hero.CrownPosition() + Vec3(0, 0.06f, -0.1f) * objects->hero.Scale());
    // Gold here means strong red, fair green and blue clearly below green. (0.9, 0.7, 0.2) passes,
    // since 0.2 < 0.55, while white fails because 1 is not below 0.85.
    EXPECT_TRUE(crown.r > 0.6f && crown.g > 0.4f && crown.b < crown.g - 0.15f) << "gold: " << crown.ToHex();

    // A mob of another colour flashes the hero grey.
    context->DispatchEvent(Events::MobCollected, ColorType::Second);
    // Only two frames, so that the picture is taken while the flash still shows.
    RunFrames(2);
    Draw("-shrink");
    // Measured against the running colour instead of an exact grey: a running spread of 0.6 must
    // fall below 0.3.
    EXPECT_LT(Saturation(AtWorld(Middle())), Saturation(running) / 2) << AtWorld(Middle()).ToHex();
}

} // namespace
