/*
 * Drives the power bar and the energy bar through their real controllers, without a level running.
 * The fixture builds both bars as plain sliders and binds one model, one settings object, the two
 * views and the controllers into a context. Each test then sends game events, steps a chosen
 * number of frames, and reads the result from the model or the views. Frame counts matter, because
 * the meters move per frame; checks made straight after an event show what must happen at once.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/scene/entity.h"
#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "support/canvas_test.h"
#include "ui/hud/energy_bar_controller.h"
#include "ui/hud/hud_test.h"
#include "ui/hud/power_bar_controller.h"

#include <cmath>

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Configs;
using namespace Game::Constants;
using namespace Game::Controllers::Hud;
using namespace Game::Models;
using namespace Game::Views::Hud;
using namespace Testing;

namespace {

class Meters : public CanvasTest {
protected:
    Meters()
    {
        // A counted tap adds 0.25 and a frame without one takes 0.1, so the expected powers below
        // can be worked out by hand.
        settings.PowerIncreaseStep = 0.25f;
        settings.PowerDecreaseSpeed = 0.1f;
        settings.EnergyProgressLerpFactor = 0.5f;

        Entity& power = AddBar("PowerBar", {0, -300});
        powerView = &power.Add<PowerBarView>({._powerBar = *power.Get<Slider>()});

        Entity& energy = AddBar("EnergyBar", {0, 700});
        // The crown is a child of the bar, so its anchored position is measured within the bar and
        // can be checked against the bar's width.
        crown = &AddPanel("Crown", &energy);
        RectOf(*crown).SetSizeDelta({60, 60});
        energyView = &energy.Add<EnergyBarView>({._progressBar = *energy.Get<Slider>(),
                                                 ._crownIcon = RectOf(*crown),
                                                 ._transform = RectOf(energy)});

        Entity& contextEntity = Entity::Create("Context");
        // The parameter hides the member of the same name, so the bindings do not depend on the
        // member pointer, which is assigned only after Add returns.
        context = &contextEntity.Add<TestContext>([this](TestContext& context) {
            context.BindInstance(model);
            context.BindInstance(settings);
            context.BindInstance(*powerView);
            context.BindInstance(*energyView);
            context.BindController<PowerBarController>();
            context.BindController<EnergyBarController>();
        });
        RunFrames(1);
    }

    /// A 600×60 slider whose fill is a plain image.
    Entity& AddBar(const std::string& name, Vec2 at)
    {
        Entity& bar = AddPanel(name);
        RectOf(bar).SetSizeDelta({600, 60});
        RectOf(bar).SetAnchoredPosition(at);
        bar.Add<Image>().SetColor(Color::Rgb(0x37474F));
        Entity& fill = AddPanel("Fill", &bar);
        RectOf(fill).Stretch();
        fill.Add<Image>().SetColor(Color::Rgb(0xFFC107));
        Slider& slider = bar.Add<Slider>();
        slider.fillRect = &RectOf(fill);
        // Only the controllers should move the fill; dragging must not change the value.
        slider.isDraggable = false;
        return bar;
    }

    // Shared with the controllers: tests read HeroPower back from it and set the hero's levels on
    // it between events.
    GameModel model;
    CommonSettings settings;
    PowerBarView* powerView = nullptr;
    EnergyBarView* energyView = nullptr;
    Entity* crown = nullptr;
    TestContext* context = nullptr;
};

TEST_F(Meters, PowerRisesWithTapsAndDrainsEachFrameWithout)
{
    Send(*context, LevelEvents::Loaded);
    Send(*context, Events::TouchBegan, Vec3{});
    RunFrames(1);
    EXPECT_FLOAT_EQ(model.HeroPower, 0) << "before the fight taps count for nothing";

    Send(*context, Events::StartFighting);
    // One tap per frame: 0.25, 0.5, 0.75, with no drain in between because each frame had its tap.
    for (int i = 0; i < 3; ++i) {
        Send(*context, Events::TouchBegan, Vec3{});
        RunFrames(1);
    }
    EXPECT_FLOAT_EQ(model.HeroPower, 0.75f) << "taps in consecutive frames never drain";
    // Two frames without a tap: 0.75 - 2 × 0.1 = 0.55.
    RunFrames(2);
    EXPECT_FLOAT_EQ(model.HeroPower, 0.55f);
    EXPECT_FLOAT_EQ(powerView->Power(), 0.55f);

    // From 0.55 the first tap gives 0.8; the second would give 1.05 and is capped at 1.
    for (int i = 0; i < 2; ++i) {
        Send(*context, Events::TouchBegan, Vec3{});
        RunFrames(1);
    }
    EXPECT_FLOAT_EQ(model.HeroPower, 1);
    Send(*context, Events::TouchBegan, Vec3{});
    RunFrames(1);
    EXPECT_FLOAT_EQ(model.HeroPower, 0.9f) << "a tap at the top changes nothing, so the frame drains";
    // Nine frames would empty 0.9; the surplus shows that the power stops at 0 and does not go
    // negative.
    RunFrames(20);
    EXPECT_FLOAT_EQ(model.HeroPower, 0);

    Send(*context, Events::TouchBegan, Vec3{});
    RunFrames(1);
    Send(*context, Events::HeroFatality);
    // Five frames of drain would take 0.5, more than the 0.25 held, so an unchanged value proves
    // the freeze.
    RunFrames(5);
    EXPECT_FLOAT_EQ(model.HeroPower, 0.25f) << "the fatality freezes the power";

    // The kill fills the meter even though the fatality has frozen it, and the three frames show
    // that it does not drain again.
    Send(*context, Events::InstantKill);
    RunFrames(3);
    EXPECT_FLOAT_EQ(model.HeroPower, 1);
    EXPECT_FLOAT_EQ(powerView->Power(), 1);

    // No frame runs before the checks, so the reset and the hiding must happen while the event is
    // handled.
    Send(*context, LevelEvents::Restart);
    EXPECT_FLOAT_EQ(model.HeroPower, 0);
    EXPECT_FALSE(powerView->GetEntity().IsActiveSelf());
}

TEST_F(Meters, EnergyClosesAFixedFractionEachFrame)
{
    // The crown marks target over maximum, here 5 / 10 = 0.5.
    model.HeroMaxLevel = 10;
    model.HeroTargetLevel = 5;
    Send(*context, LevelEvents::Loaded);
    Send(*context, LevelEvents::Started);
    RunFrames(15);
    EXPECT_TRUE(energyView->GetEntity().IsActiveSelf());
    // The crown sits half way along the 600-wide bar: at its centre.
    EXPECT_NEAR(RectOf(*crown).AnchoredPosition().x, 0, 1e-3f);

    // The new goal is 8 / 10 = 0.8. The model alone is not enough here: the event that follows
    // announces the change.
    model.HeroLevel = 8;
    Send(*context, Events::ScaleChanded);
    RunFrames(1);
    // A factor of 0.5 smooth-steps to 0.5 of the distance, whichever the frame time.
    EXPECT_FLOAT_EQ(energyView->Progress(), 0.4f);
    // A much longer frame still closes half of the remaining gap: 0.4 + 0.5 × (0.8 - 0.4) = 0.6.
    RunFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(energyView->Progress(), 0.6f);

    Send(*context, Events::WallSmash, 1.0f);
    // Fifteen halvings shrink the remaining 0.2 to under 0.00001, well inside the tolerance, and
    // also give the fade time to end.
    RunFrames(15);
    EXPECT_FALSE(energyView->GetEntity().IsActiveSelf()) << "the smash fades the bar out";
    EXPECT_NEAR(energyView->Progress(), 0.8f, 1e-3f) << "and it keeps following the growth";

    // The revive's payload decides: after a boss the bar stays hidden, after an obstacle it
    // returns.
    Send(*context, Events::LevelFailed, FailType::Boss);
    Send(*context, Events::Revive, FailType::Boss);
    RunFrames(15);
    EXPECT_FALSE(energyView->GetEntity().IsActiveSelf()) << "after a boss the bar stays away";
    Send(*context, Events::Revive, FailType::Obstacle);
    RunFrames(15);
    EXPECT_TRUE(energyView->GetEntity().IsActiveSelf());

    Send(*context, LevelEvents::Restart);
    EXPECT_FLOAT_EQ(energyView->Progress(), 0);
    EXPECT_FALSE(energyView->GetEntity().IsActiveSelf());
}

TEST_F(Meters, EnergyWithoutALevelBoundStaysFinite)
{
    // A maximum of 0 would make the level ratio a division by zero; the progress must come out as
    // 0, not infinity or NaN.
    model.HeroMaxLevel = 0;
    model.HeroLevel = 3;
    model.HeroTargetLevel = 2;
    Send(*context, LevelEvents::Loaded);
    Send(*context, LevelEvents::Started);
    Send(*context, Events::ScaleChanded);
    Send(*context, Events::WallBreak);
    RunFrames(5);
    EXPECT_TRUE(std::isfinite(energyView->Progress()));
    EXPECT_FLOAT_EQ(energyView->Progress(), 0);

    // A position that is not a number hides the crown instead of placing it.
    energyView->SetCrownPosition(std::nanf(""));
    EXPECT_FALSE(crown->IsActiveSelf());
}

TEST_F(Meters, EnergyStaysAwayInGemRush)
{
    // The same opening events show the bar in the other tests, so the level type alone keeps it
    // hidden here.
    model.LevelType = LevelType::GemRush;
    model.HeroMaxLevel = 10;
    Send(*context, LevelEvents::Loaded);
    Send(*context, LevelEvents::Started);
    RunFrames(15);
    EXPECT_FALSE(energyView->GetEntity().IsActiveSelf());
}

TEST_F(Meters, EnergyQuickFinishAndSwitchingOff)
{
    model.HeroMaxLevel = 4;
    Send(*context, LevelEvents::Loaded);
    Send(*context, LevelEvents::Started);
    RunFrames(15);
    // 2 of 4 would be a progress of 0.5, yet the bar stays at 0. This differs from the wall smash,
    // after which the hidden bar keeps following.
    model.HeroLevel = 2;
    Send(*context, Events::FastCompleteLevel);
    RunFrames(15);
    EXPECT_FALSE(energyView->GetEntity().IsActiveSelf());
    EXPECT_FLOAT_EQ(energyView->Progress(), 0) << "hidden, the bar no longer moves";

    Send(*context, LevelEvents::Restart);
    Send(*context, LevelEvents::Started);
    // One frame is enough because the entity is active from the start of its appearance.
    RunFrames(1);
    EXPECT_TRUE(energyView->GetEntity().IsActiveSelf());
    context->Find<EnergyBarController>().SetActive(false);
    EXPECT_FALSE(energyView->GetEntity().IsActiveSelf()) << "switched off, it goes at once";
}

} // namespace
