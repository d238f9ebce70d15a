/*
 * Puts the health, energy, power and multiplier views on one plain sky, sets their values directly
 * and reads the result from a picture. No controller takes part, so the fixture itself does the
 * set-up that the views need. Colours are sampled on each bar's middle line, once inside the
 * filled part and once inside the empty part. The positions of the bars and of the crown are
 * checked by their screen rectangles.
 */
#include "engine/animation/animator.h"
#include "engine/canvas/font.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/core/device.h"
#include "engine/scene/entity.h"
#include "engine/storage/resources.h"
#include "scenes/widgets.h"
#include "support/canvas_test.h"
#include "support/folders.h"
#include "ui/hud/energy_bar_view.h"
#include "ui/hud/health_bars_view.h"
#include "ui/hud/multiplier_bonus_view.h"
#include "ui/hud/power_bar_view.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Views::Hud;
using namespace Testing;

namespace {

/// The palette of the meters.
constexpr Color Trough = Color::Rgb(0x37474F);
// The fill colours are named because each is used twice, to build a bar and to check the pixel
// sampled from it.
constexpr Color HeroGreen = Color::Rgb(0x00BE1A);
constexpr Color BossRed = Color::Rgb(0xE53935);
constexpr Color PowerOrange = Color::Rgb(0xFF9800);
constexpr Color EnergyYellow = Color::Rgb(0xFFC107);
// Used only for the edge of the multiplier's text, so no pixel is compared with it.
constexpr Color Outline = Color::Rgb(0x5D4037);

class HudLook : public CanvasTest {
protected:
    HudLook()
    {
        // Set before anything else, since the sprites below are loaded by name while the fixture
        // is being built.
        Device::Get().assetsFolder = AssetsFolder();

        // The sky is added first and stretched over the whole screen as a backdrop for the widgets
        // that follow.
        Entity& sky = AddPanel("Sky");
        RectOf(sky).Stretch();
        sky.Add<Image>().SetColor(Color::Rgb(0x7EC8F2));

        Entity& fight = AddPanel("HealthBars");
        RectOf(fight).Stretch();
        // The order matters: the test takes the hero's bar as the first child of this panel and
        // the boss's as the second.
        Entity& hero = AddBar(fight, "Hero", {-230, 820}, {380, 56}, HeroGreen);
        Entity& boss = AddBar(fight, "Boss", {250, 820}, {380, 56}, BossRed);
        Entity& face = AddPanel("Face", &hero);
        RectOf(face).SetSizeDelta({90, 90});
        // The bar is 380 wide, so its left end is 190 from its middle. A face 90 wide at -240 ends
        // at -195, just outside the bar, and covers none of the sampled points.
        RectOf(face).SetAnchoredPosition({-240, 0});
        Image& heroImage = face.Add<Image>(Resources::Load<Sprite>("hud_disc"));
        Entity& bossFace = AddPanel("Face", &boss);
        RectOf(bossFace).SetSizeDelta({90, 90});
        RectOf(bossFace).SetAnchoredPosition({240, 0});
        Image& bossImage = bossFace.Add<Image>(Resources::Load<Sprite>("hud_disc"));
        health = &fight.Add<HealthBarsView>({._heroHealthBar = *hero.Get<Slider>(),
                                             ._bossHealthBar = *boss.Get<Slider>(),
                                             ._heroHealthBarTransform = RectOf(hero),
                                             ._bossHealthBarTransform = RectOf(boss),
                                             ._heroImage = heroImage,
                                             ._bossImage = bossImage,
                                             ._bossFill = *boss.Find("Fill")->Get<Image>(),
                                             ._bossColor = BossRed});
        // Called by hand because no controller does it in this fixture; the hero's colour on the
        // next line is set for the same reason.
        health->InitPositions();
        health->SetHeroColor(HeroGreen);

        Entity& energyBar = AddBar(root, "Energy", {0, 660}, {720, 48}, EnergyYellow);
        Entity& crown = AddPanel("Crown", &energyBar);
        RectOf(crown).SetSizeDelta({80, 64});
        // The crown is 64 high and centred 44 above the bar's middle, so its lower edge lies 12
        // above the sampled line. That matters because at 80% of the bar it stands right over the
        // empty sample at 77.5%.
        RectOf(crown).SetAnchoredPosition({0, 44});
        crown.Add<Image>(Resources::Load<Sprite>("hud_crown"));
        energy = &energyBar.Add<EnergyBarView>({._progressBar = *energyBar.Get<Slider>(),
                                                ._crownIcon = RectOf(crown),
                                                ._transform = RectOf(energyBar)});

        Entity& powerBar = AddBar(root, "Power", {0, -700}, {720, 64}, PowerOrange);
        // This view needs nothing but the slider, which the scene's own bar builder has already
        // put on the object.
        power = &powerBar.Add<PowerBarView>({._powerBar = *powerBar.Get<Slider>()});

        Entity& bonus = AddPanel("MultiplierBonus");
        RectOf(bonus).SetSizeDelta({460, 220});
        RectOf(bonus).SetAnchoredPosition({0, 300});
        Entity& shine = AddPanel("Shine", &bonus);
        RectOf(shine).SetSizeDelta({420, 420});
        // Partly transparent, so the backdrop still shows through the rays behind the number.
        shine.Add<Image>(Resources::Load<Sprite>("hud_shine")).SetColor(Color::Rgb(0xFFF59D).WithAlpha(0.6f));
        Entity& label = AddPanel("Label", &bonus);
        RectOf(label).Stretch();
        multiplierText = &label.Add<Text>("X1.0", Font::Heading());
        multiplierText->SetFontSize(150);
        multiplierText->SetColor(EnergyYellow);
        multiplierText->SetOutline(Outline, 12);
        // The view is given an animator with an empty graph, so the picture does not depend on any
        // animation.
        multiplier = &bonus.Add<MultiplierBonusView>(
            {._multiplierText = *multiplierText,
             ._animator = bonus.Add<Animator>(std::make_shared<AnimatorGraph>()),
             ._shineTransform = RectOf(shine)});
    }

    /// A rounded trough and its fill, as the scenes build them.
    static Entity& AddBar(Entity& parent, const std::string& name, Vec2 at, Vec2 size, Color color)
    {
        // The scene's builder is used rather than a copy of it, so a change to the game's bars
        // shows up in this picture too.
        return GameScenes::AddBar(parent, name, at, size, color).GetEntity();
    }

    /// The colour at a fraction of the bar's width, on its middle line.
    static Color Along(const Picture& picture, Entity& bar, float fraction)
    {
        // The rectangle is taken in screen pixels, so the screen size has to be set before the
        // picture is made.
        const Rect rect = RectOf(bar).ScreenRect();
        return picture.At({rect.min.x + rect.size.x * fraction, rect.Center().y});
    }

    static float Distance(Color a, Color b)
    {
        // The sum of the three channel differences, with alpha left out: 0 for equal colours. With
        // channels from 0 to 1 the hero's green and the trough are about 0.89 apart, so the limits
        // used below tell them apart.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    HealthBarsView* health = nullptr;
    EnergyBarView* energy = nullptr;
    PowerBarView* power = nullptr;
    MultiplierBonusView* multiplier = nullptr;
    Text* multiplierText = nullptr;
};

TEST_F(HudLook, TheMetersReadAt9x16)
{
    // All values are set after the screen size and before the picture, because the samples below
    // come from this one picture.
    SetScreen({1080, 1920});
    health->SetHeroHealth(0.7f);
    health->SetBossHealth(0.35f);
    energy->SetProgress(0.55f);
    energy->SetCrownPosition(0.8f);
    power->SetPower(0.6f);
    multiplier->SetMultiplier(2.5f);
    const Picture picture = Shoot("hud-meters-9x16");

    struct Case {
        Entity& bar;
        float value;
        Color fill;
    };
    Entity& fight = health->GetEntity();
    const Case cases[] = {
        {*fight.Children()[0], 0.7f, HeroGreen},
        {*fight.Children()[1], 0.35f, BossRed},
        {energy->GetEntity(), 0.55f, EnergyYellow},
        {power->GetEntity(), 0.6f, PowerOrange},
    };
    for (const Case& c : cases) {
        const std::string& name = c.bar.Name();
        // Half of the value is the middle of the filled part: for 0.7 the sample lies at 35% of
        // the width, far from the rounded end and from the edge of the fill.
        EXPECT_LT(Distance(Along(picture, c.bar, c.value * 0.5f), c.fill), 0.35f) << name << " filled";
        // This point is halfway between the value and the right end: for 0.7 it is 1.7 * 0.5 = 85%
        // of the width.
        EXPECT_LT(Distance(Along(picture, c.bar, (c.value + 1) * 0.5f), Trough), 0.2f) << name << " empty";
        // Guards against an empty rectangle, which would pass both edge checks without showing
        // anything.
        EXPECT_LT(RectOf(c.bar).ScreenRect().min.x, RectOf(c.bar).ScreenRect().Max().x);
        EXPECT_GE(RectOf(c.bar).ScreenRect().min.x, 0) << name;
        EXPECT_LE(RectOf(c.bar).ScreenRect().Max().x, 1080) << name;
    }
    EXPECT_EQ(multiplierText->GetText(), "X2.5");
    // At size 150 with an outline the number still has to fit its label, which is stretched over
    // the bonus panel.
    EXPECT_TRUE(multiplierText->LastLayout().fits);
    // The crown stands at 80% of the energy bar.
    const Rect bar = RectOf(energy->GetEntity()).ScreenRect();
    // The bar's first child is its fill, so the crown added afterwards is the second.
    const Rect crown = RectOf(*energy->GetEntity().Children()[1]).ScreenRect();
    EXPECT_NEAR(crown.Center().x, bar.min.x + bar.size.x * 0.8f, 1);
}

} // namespace
