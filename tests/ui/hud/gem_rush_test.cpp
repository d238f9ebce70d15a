/*
 * Runs the gem rush controller and the multiplier's view controller in one context and checks them
 * together through events. Settings and model belong to the fixture and are bound as instances, so
 * a test can change them and then send Loaded to have the step worked out again. The hits raise
 * the multiplier in the model, and the view's text is expected to follow within the same dispatch.
 * Showing and hiding take time, so those checks run 30 frames first.
 */
#include "engine/animation/animator.h"
#include "engine/canvas/font.h"
#include "engine/canvas/text.h"
#include "engine/scene/entity.h"
#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "support/canvas_test.h"
#include "ui/hud/gem_rush_controller.h"
#include "ui/hud/hud_test.h"
#include "ui/hud/multiplier_bonus_controller.h"

#include <cmath>

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Configs;
using namespace Game::Constants;
using namespace Game::Controllers::Hud;
using namespace Game::Models;
using namespace Game::Services;
using namespace Game::Views::Hud;
using namespace Testing;

namespace {

/// The gem rush's counter and the multiplier it shows, in one context as the level runs them.
class GemRush : public CanvasTest {
protected:
    GemRush()
    {
        // With these values one hit is worth 1.25 / 1 / 0.5 = 2.5 increments, rounded to 2, which
        // makes a step of 2 * 0.5 = 1.0.
        upgrades.MultiplierBase = 1;
        upgrades.MultiplierIncrementValue = 0.5f;
        upgrades.MultiplierIncrementSteps = 1;
        gemRush.StartMultiplier = 1;
        gemRush.GemRushMultiplier = 1.25f;
        gemRush.MaxChestPunches = 1;
        gemRush.HeroLevelInGemRush = 7;
        model.LevelType = LevelType::GemRush;

        // The view and its parts are made before the context, because the context binds the
        // finished view as an instance.
        Entity& bonus = AddPanel("MultiplierBonus");
        RectOf(bonus).SetSizeDelta({400, 200});
        Entity& shine = AddPanel("Shine", &bonus);
        Entity& label = AddPanel("Label", &bonus);
        RectOf(label).Stretch();
        text = &label.Add<Text>("X1.0", Font::Heading());
        view = &bonus.Add<MultiplierBonusView>(
            {._multiplierText = *text,
             ._animator = bonus.Add<Animator>(std::make_shared<AnimatorGraph>()),
             ._shineTransform = RectOf(shine)});
        shineEntity = &shine;

        Entity& contextEntity = Entity::Create("Context");
        // Inside the lambda the name context means the parameter, which hides the fixture's member
        // of the same name.
        context = &contextEntity.Add<TestContext>([this](TestContext& context) {
            context.BindInstance(model);
            context.BindInstance(gemRush);
            context.BindInstance(upgradeUtil);
            context.BindInstance(*view);
            context.BindController<GemRushController>();
            context.BindController<MultiplierBonusController>();
        });
        // A frame is run before the controller is looked up, and the pointer is then kept for the
        // tests that read the step.
        RunFrames(1);
        counter = &context->Find<GemRushController>();
    }

    GameModel model;
    GemRushSettings gemRush;
    UpgradeSettings upgrades;
    // Built from upgrades, so it has to be declared after it: members are constructed in the order
    // of their declaration.
    UpgradeUtil upgradeUtil{upgrades};
    Text* text = nullptr;
    Entity* shineEntity = nullptr;
    MultiplierBonusView* view = nullptr;
    TestContext* context = nullptr;
    GemRushController* counter = nullptr;
};

TEST_F(GemRush, StepIsAWholeNumberOfIncrementsHalvesToEven)
{
    // The player's multiplier is 1 and an increment 0.5: the share of one punch is the ratio over 0.5.
    struct Case {
        float gemRushMultiplier;
        int punches;
        float step;
    };
    const Case cases[] = {
        {1.25f, 1, 1.0f}, // 2.5 increments: 2
        {1.75f, 1, 2.0f}, // 3.5 increments: 4
        {3.0f, 2, 1.5f},  // 3 increments
        {1.0f, 0, 0.0f},  // no punches: no step, not an endless one
    };
    for (const Case& c : cases) {
        gemRush.GemRushMultiplier = c.gemRushMultiplier;
        gemRush.MaxChestPunches = c.punches;
        // The step is read after Loaded, once the changed settings are in place. For 3.0 over 2
        // punches it is 1.5 / 0.5 = 3 increments, and so 1.5.
        Send(*context, LevelEvents::Loaded);
        EXPECT_FLOAT_EQ(counter->IncrementStep(), c.step) << c.gemRushMultiplier << " over " << c.punches;
    }
    upgrades.MultiplierIncrementValue = 0;
    Send(*context, LevelEvents::Loaded);
    EXPECT_FLOAT_EQ(counter->IncrementStep(), 0) << "no increment to count in";
}

TEST_F(GemRush, HitsRaiseTheMultiplierAndTheViewFollows)
{
    model.HeroLevel = 2;
    // Load replaces the hero's level 2 with the 7 from the gem rush settings.
    Send(*context, LevelEvents::Load);
    EXPECT_EQ(model.HeroLevel, 7);
    Send(*context, LevelEvents::Loaded);
    EXPECT_FLOAT_EQ(model.ActiveMultiplier, 1);
    RunFrames(30);

    // Puts a stale text on the label, as if left by an earlier level, so the check below passes
    // only if the start of the fight writes it anew.
    text->SetText("X3.0");
    Send(*context, Events::StartFighting);
    RunFrames(30);
    EXPECT_TRUE(view->GetEntity().IsActiveSelf());
    EXPECT_EQ(view->MultiplierText(), "X1.0") << "the level's own multiplier, not the last one's";

    // The opening of the chest counts as a hit like the two damages: 1 + 3 * 1.0 = 4.
    Send(*context, Events::ChestDamage);
    Send(*context, Events::ChestDamage);
    Send(*context, Events::ChestOpen);
    EXPECT_FLOAT_EQ(model.ActiveMultiplier, 4);
    EXPECT_EQ(view->MultiplierText(), "X4.0");

    Send(*context, LevelEvents::Completed);
    RunFrames(30);
    EXPECT_FALSE(view->GetEntity().IsActiveSelf());
}

TEST_F(GemRush, ShownAfterTheBigBossOnlyInItsLevel)
{
    // The level is still a gem rush here, so the big boss's defeat must not bring the multiplier
    // up.
    Send(*context, LevelEvents::Loaded);
    Send(*context, BigBossEvents::Beaten);
    RunFrames(30);
    EXPECT_FALSE(view->GetEntity().IsActiveSelf());
    model.LevelType = LevelType::BigBoss;
    // In the big boss's level it is the other way round: the start of the fight shows nothing and
    // the defeat does.
    Send(*context, Events::StartFighting);
    RunFrames(30);
    EXPECT_FALSE(view->GetEntity().IsActiveSelf());
    Send(*context, BigBossEvents::Beaten);
    RunFrames(30);
    EXPECT_TRUE(view->GetEntity().IsActiveSelf());
}

} // namespace
