/*
 * Checks the fight's health on two levels: the health in the model, which drops inside the
 * dispatch of a punch, and the bars, which follow it frame by frame. The fixture builds two
 * sliders by hand, binds the view and the settings into a context and sends Loaded, so each test
 * starts from a loaded level. A test then picks the level type and fighting mode, sends
 * StartFighting and punches. Frames have to run before a bar is compared with the model, except
 * where the settle time is 0.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "support/canvas_test.h"
#include "ui/hud/health_bars_controller.h"
#include "ui/hud/hud_test.h"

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

class HealthBars : public CanvasTest {
protected:
    HealthBars()
    {
        // The damages are spaced so that an expected number points to its setting. The hero's
        // damage is what he takes from the boss, and the boss's damage is what he takes from the
        // hero.
        settings.HealthPrecision = 0.01f;
        settings.HealthbarLerpFactor = 0.5f;
        settings.HeroHighDamage = 0.25f;
        settings.HeroMediumDamage = 0.2f;
        settings.HeroLowDamage = 0.1f;
        settings.BossHighDamage = 0.3f;
        settings.BossMediumDamage = 0.2f;
        settings.BossLowDamage = 0.1f;
        // The big boss's fight has ranges instead of three grades, and the tests expect their
        // ends: 0.05 and 0.5 for the hero's punch, 0.4 for the big boss's own.
        bigBossSettings.HeroDamage.Min = 0.05f;
        bigBossSettings.HeroDamage.Max = 0.5f;
        bigBossSettings.BossDamage.Min = 0.02f;
        bigBossSettings.BossDamage.Max = 0.4f;
        colors.MobColorA = Color::Rgb(0x00BE1A);

        Entity& bars = AddPanel("HealthBars");
        RectOf(bars).Stretch();
        Entity& hero = AddBar(bars, "Hero", {-250, 800});
        // The bars rest at x = -250 and 250, and the slide test expects the hero's bar to come
        // back to exactly -250.
        Entity& boss = AddBar(bars, "Boss", {250, 800});
        heroImage = &AddPanel("Face", &hero).Add<Image>();
        bossImage = &AddPanel("Face", &boss).Add<Image>();
        // AddBar gives the fill no image, so one is added here for the view to colour.
        bossFill = &boss.Find("Fill")->Add<Image>();
        view = &bars.Add<HealthBarsView>({._heroHealthBar = *hero.Get<Slider>(),
                                          ._bossHealthBar = *boss.Get<Slider>(),
                                          ._heroHealthBarTransform = RectOf(hero),
                                          ._bossHealthBarTransform = RectOf(boss),
                                          ._heroImage = *heroImage,
                                          ._bossImage = *bossImage,
                                          ._bossFill = *bossFill,
                                          ._bossColor = BossColor,
                                          ._bigBossColor = BigBossColor});

        Entity& contextEntity = Entity::Create("Context");
        context = &contextEntity.Add<TestContext>([this](TestContext& context) {
            context.BindInstance(model);
            context.BindInstance(settings);
            context.BindInstance(bigBossSettings);
            context.BindInstance(colorUtil);
            context.BindInstance(*view);
            context.BindController<HealthBarsController>();
        });
        // The controller is looked up after a frame has run, and Loaded is sent last, when view,
        // model and controller are all in place.
        RunFrames(1);
        bars_ = &context->Find<HealthBarsController>();
        Send(*context, LevelEvents::Loaded);
    }

    // Makes a bar without any graphics: a slider on a panel, and a stretched Fill panel that the
    // slider resizes. The constructor finds that panel again by its name.
    Entity& AddBar(Entity& parent, const std::string& name, Vec2 at)
    {
        Entity& bar = AddPanel(name, &parent);
        RectOf(bar).SetSizeDelta({400, 50});
        RectOf(bar).SetAnchoredPosition(at);
        Entity& fill = AddPanel("Fill", &bar);
        RectOf(fill).Stretch();
        Slider& slider = bar.Add<Slider>();
        slider.fillRect = &RectOf(fill);
        // The bar only displays a value, so the player must not be able to drag it.
        slider.isDraggable = false;
        return bar;
    }

    GameModel model;
    FightingSettings settings;
    BigBossFightingSettings bigBossSettings;
    ColorSettings colors;
    // Declared after colors because it is constructed from it.
    ColorUtil colorUtil{colors};
    static constexpr Color BossColor = Color::Rgb(0xE53935);
    static constexpr Color BigBossColor = Color::Rgb(0x8A3FD9);
    Image* heroImage = nullptr;
    Image* bossImage = nullptr;
    Image* bossFill = nullptr;
    HealthBarsView* view = nullptr;
    TestContext* context = nullptr;
    HealthBarsController* bars_ = nullptr;
};

TEST_F(HealthBars, DamageFollowsTheFightingModeAndTheLevel)
{
    struct Case {
        LevelType level;
        bool tutorial;
        FightingMode mode;
        float hero;
        float boss;
    };
    // The two damages move against each other: a Winner deals the hero's high 0.25 and takes the
    // boss's low 0.1, a Looser deals 0.1 and takes 0.3. Against the big boss the tutorial flag
    // picks the top of the hero's range, 0.5, instead of the bottom, 0.05.
    const Case cases[] = {
        {LevelType::Regular, false, FightingMode::Winner, 0.25f, 0.1f},
        {LevelType::Regular, false, FightingMode::AlmostLoose, 0.2f, 0.2f},
        {LevelType::Regular, false, FightingMode::Looser, 0.1f, 0.3f},
        {LevelType::BigBoss, false, FightingMode::Winner, 0.05f, 0.1f},
        {LevelType::BigBoss, true, FightingMode::Winner, 0.5f, 0.1f},
    };
    for (const Case& c : cases) {
        model.LevelType = c.level;
        model.IsBigBossTutorial = c.tutorial;
        model.FightingMode = c.mode;
        EXPECT_FLOAT_EQ(bars_->GetHeroDamage(), c.hero) << static_cast<int>(c.mode) << " " << c.tutorial;
        EXPECT_FLOAT_EQ(bars_->GetBossDamage(), c.boss) << static_cast<int>(c.mode) << " " << c.tutorial;
    }
}

TEST_F(HealthBars, OneMoreHitOfTheSameDamageMarksTheBeaten)
{
    model.FightingMode = FightingMode::Winner;
    Send(*context, Events::StartFighting);
    // Each punch takes 0.25, so two leave 0.5, which is more than one further punch would take.
    Send(*context, Events::HeroPunch);
    Send(*context, Events::HeroPunch);
    EXPECT_FLOAT_EQ(model.BossHealth, 0.5f);
    EXPECT_FALSE(model.IsBossBeaten);
    Send(*context, Events::HeroPunch);
    EXPECT_FLOAT_EQ(model.BossHealth, 0.25f);
    EXPECT_TRUE(model.IsBossBeaten) << "left at exactly the damage, the boss is beaten while still standing";
    // The health is 0.25 before these two punches, so the second one lands on an empty bar and
    // shows that the value stops at 0.
    Send(*context, Events::HeroPunch);
    Send(*context, Events::HeroPunch);
    EXPECT_FLOAT_EQ(model.BossHealth, 0) << "never below 0";

    model.IsBigBossTutorial = false;
    // The top damage is 0.4, so the health goes 1, 0.6, 0.2 and then to 0 instead of -0.2.
    for (int i = 0; i < 3; ++i)
        Send(*context, BigBossEvents::Punch);
    EXPECT_FLOAT_EQ(model.HeroHealth, 0) << "the big boss hits with its top damage outside the tutorial";
    EXPECT_TRUE(model.IsHeroBeaten);

    // The restart resets model and view inside the dispatch; no frame runs before the checks.
    Send(*context, LevelEvents::Restart);
    EXPECT_FLOAT_EQ(model.HeroHealth, 1);
    EXPECT_FLOAT_EQ(model.BossHealth, 1);
    EXPECT_FALSE(model.IsHeroBeaten);
    EXPECT_FALSE(model.IsBossBeaten);
    EXPECT_FALSE(view->GetEntity().IsActiveSelf());
}

TEST_F(HealthBars, BarsFallAFixedShareEachFrameAndNeverRise)
{
    model.FightingMode = FightingMode::Looser;
    Send(*context, Events::StartFighting);
    EXPECT_EQ(heroImage->GetColor(), colors.MobColorA);
    // A Looser takes the boss's high damage of 0.3, so the model drops to 0.7 at once while the
    // bar still has to follow.
    Send(*context, Events::BossPunch);
    EXPECT_FLOAT_EQ(model.HeroHealth, 0.7f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(view->HeroHealth(), 0.85f) << "half the way, whatever the frame time";
    // A much longer frame covers the same half of what is left: from 0.85 towards 0.7 gives 0.775.
    RunFrames(1, 0.3f);
    EXPECT_FLOAT_EQ(view->HeroHealth(), 0.775f);
    // The gap of 0.075 halves to 0.0375, 0.01875 and 0.009375, which is below the precision of
    // 0.01, so ten frames are more than enough to snap.
    RunFrames(10);
    EXPECT_FLOAT_EQ(view->HeroHealth(), 0.7f) << "snaps once within the precision";

    // A revive after the boss's win hands no health back, and nothing makes the bar rise.
    model.HeroHealth = 0.9f;
    RunFrames(3);
    EXPECT_FLOAT_EQ(view->HeroHealth(), 0.7f);

    // The boss's finishing move empties the hero's bar whatever health the model was given above.
    Send(*context, Events::BossFatalityCompleted);
    RunFrames(30);
    EXPECT_FLOAT_EQ(view->HeroHealth(), 0);
    EXPECT_FALSE(view->GetEntity().IsActiveSelf()) << "an empty bar ends the fight and the bars slide away";
    // The fight is over by now, so this punch must not move the boss's bar from full.
    Send(*context, Events::HeroPunch);
    RunFrames(3);
    EXPECT_FLOAT_EQ(view->BossHealth(), 1) << "out of the fight the bars stand still";
}

TEST_F(HealthBars, BossSideTakesTheColourOfTheBossThatFights)
{
    // The big boss comes first and the regular boss second, so the second pass also proves that
    // the colour changes back.
    for (LevelType level : {LevelType::BigBoss, LevelType::Regular}) {
        model.LevelType = level;
        Send(*context, LevelEvents::Loaded);
        Send(*context, Events::StartFighting);
        const Color expected = level == LevelType::BigBoss ? BigBossColor : BossColor;
        EXPECT_EQ(bossImage->GetColor(), expected);
        EXPECT_EQ(bossFill->GetColor(), expected);
    }
}

TEST_F(HealthBars, BeatenBigBossSettlesOverTheLerpTime)
{
    model.LevelType = LevelType::BigBoss;
    Send(*context, Events::StartFighting);
    // The hero's punch takes 0.05 here, so the target is 0.95 and the first frame brings the bar
    // halfway, to 0.975.
    Send(*context, Events::HeroPunch);
    RunFrames(1);
    EXPECT_FLOAT_EQ(view->BossHealth(), 0.975f);
    Send(*context, BigBossEvents::Beaten);
    // A step of 0.01 seconds is short against the settle time of 0.5, so the bar must lie strictly
    // between start and target.
    RunFrames(1, 0.01f);
    EXPECT_GT(view->BossHealth(), 0.95f);
    EXPECT_LT(view->BossHealth(), 0.975f) << "the settling starts from the bar as it stood";
    // Sixty steps of 0.01 make 0.6 seconds, past the settle time. The same setting that was a
    // share per frame during the fight is read as seconds here.
    RunFrames(60, 0.01f);
    EXPECT_FLOAT_EQ(view->BossHealth(), 0.95f);
    EXPECT_FALSE(view->GetEntity().IsActiveSelf());

    // A settle time of 0 takes the bar to the real health at once, and never divides by it.
    Send(*context, LevelEvents::Restart);
    settings.HealthbarLerpFactor = 0;
    Send(*context, Events::StartFighting);
    Send(*context, Events::HeroPunch);
    // No frame runs between the punch and this event, so the bar has to reach 0.95 inside the
    // dispatch.
    Send(*context, BigBossEvents::Beaten);
    EXPECT_FLOAT_EQ(view->BossHealth(), 0.95f);
}

TEST_F(HealthBars, ShowSlidesInFromTheSidesAndHideBack)
{
    Send(*context, Events::StartFighting);
    // A tiny first frame catches the bar near the start of its slide, still well left of its place
    // at -250.
    RunFrames(1, 0.001f);
    // The hero's face is a child of his bar, so its parent is the object that slides.
    EXPECT_LT(RectOf(*heroImage->GetEntity().Parent()).AnchoredPosition().x, -300);
    RunFrames(30);
    EXPECT_FLOAT_EQ(RectOf(*heroImage->GetEntity().Parent()).AnchoredPosition().x, -250);
    Send(*context, Events::BossFatalityCompleted);
    RunFrames(30);
    // Hidden, the bar is parked at -600 and the whole view is switched off, so frames must run
    // until the slide has ended.
    EXPECT_FLOAT_EQ(RectOf(*heroImage->GetEntity().Parent()).AnchoredPosition().x, -600);
    EXPECT_FALSE(view->GetEntity().IsActiveSelf());
}

} // namespace
