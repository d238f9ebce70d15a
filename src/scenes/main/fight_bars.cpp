/*
 * Builds the HUD bars used during fights and the multiplier label, attaches to each the view that
 * drives it, and leaves them all inactive. BuildFightBars is the entry point, and it looks the
 * finished entities up by name to hide them. GameplayContext later finds the same views in the
 * entity tree and binds them for the controllers.
 */
#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/storage/resources.h"
#include "scenes/main/scene_parts.h"
#include "scenes/widgets.h"
#include "ui/hud/energy_bar_view.h"
#include "ui/hud/health_bars_view.h"
#include "ui/hud/multiplier_bonus_view.h"
#include "ui/hud/power_bar_view.h"
#include "ui/hud/timeout_bar_view.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Views::Hud;

namespace GameScenes {

namespace {

/// The two health bars along the top, the hero's face on the left one and the boss's on the right. They
/// hang from the top edge below the counters, whatever the screen's height.
void BuildHealthBars(Entity& hud)
{
    Entity& bars = AddPanel(hud, "HealthBars");
    RectOf(bars).Stretch();
    // The bars cover -420 to -40 and 40 to 420, leaving 80 between them. Each face sits on the
    // outer end of its bar, 5 beyond the edge.
    Slider& hero = AddBar(bars, "Hero", {-230, -420}, {380, 56}, Palette::HeroGreen);
    Slider& boss = AddBar(bars, "Boss", {230, -420}, {380, 56}, Palette::BossRed);
    for (Slider* bar : {&hero, &boss})
        RectOf(bar->GetEntity()).SetAnchors({0.5f, 1}, {0.5f, 1});
    Entity& face = AddPicture(hero.GetEntity(), "Face", "hud_disc", {-240, 0}, {90, 90});
    Entity& bossFace = AddPicture(boss.GetEntity(), "Face", "hud_disc", {240, 0}, {90, 90}, Palette::BossRed);
    // The fill image is reached through the slider's fillRect without a check, so AddBar must have
    // made a fill that carries an Image. InitPositions comes last because the bars' anchors and
    // the view's transforms have to be in place by then.
    bars.Add<HealthBarsView>({._heroHealthBar = hero,
                              ._bossHealthBar = boss,
                              ._heroHealthBarTransform = RectOf(hero.GetEntity()),
                              ._bossHealthBarTransform = RectOf(boss.GetEntity()),
                              ._heroImage = *face.Get<Image>(),
                              ._bossImage = *bossFace.Get<Image>(),
                              ._bossFill = *boss.fillRect->GetEntity().Get<Image>(),
                              ._bossColor = Palette::BossRed,
                              ._bigBossColor = Palette::BigBossPurple})
        .InitPositions();
}

/// How far the hero has grown towards the crown, under the top bar.
void BuildEnergyBar(Entity& hud)
{
    Slider& bar = AddBar(hud, "EnergyBar", {0, 780}, {720, 48}, Palette::Gold);
    Entity& crown = AddPicture(bar.GetEntity(), "Crown", "hud_crown", {0, 44}, {80, 64});
    // The view lives on the bar's own entity, so hiding "EnergyBar" by name hides the bar, crown
    // and view together.
    bar.GetEntity().Add<EnergyBarView>(
        {._progressBar = bar, ._crownIcon = RectOf(crown), ._transform = RectOf(bar.GetEntity())});
}

void BuildMultiplierBonus(Entity& hud)
{
    Entity& bonus = AddPanel(hud, "MultiplierBonus", {0, 300}, {460, 220});
    // The shine is 420 square and reaches 100 past the 220 tall panel above and below.
    Entity& shine = AddPicture(bonus, "Shine", "hud_shine", {}, {420, 420}, Palette::Shine.WithAlpha(0.6f));
    Text& label = AddLabel(bonus, "Label", "X1.0", {}, {460, 220}, 150, Palette::Gold, Palette::WarmOutline);
    // The Animator gets a default-constructed graph, and it is added while the view's parts are
    // being gathered, so it exists before the view does.
    bonus.Add<MultiplierBonusView>({._multiplierText = label,
                                    ._animator = bonus.Add<Animator>(std::make_shared<AnimatorGraph>()),
                                    ._shineTransform = RectOf(shine)});
}

} // namespace

// The builders must run before the hiding loop. It uses the result of Find directly, so a renamed
// bar must be renamed in that list too.
void BuildFightBars(Entity& hud)
{
    BuildHealthBars(hud);
    BuildEnergyBar(hud);
    Slider& power = AddBar(hud, "PowerBar", {0, -700}, {720, 64}, Palette::PowerOrange);
    power.GetEntity().Add<PowerBarView>({._powerBar = power});
    // Big boss levels use both this bar and the energy bar. This one covers 600 to 640 and the
    // energy bar 756 to 804, so they can show together.
    Slider& timeout = AddBar(hud, "TimeoutBar", {0, 620}, {600, 40}, Palette::Shine);
    timeout.GetEntity().Add<TimeoutBarView>({._progressBar = timeout});
    BuildMultiplierBonus(hud);
    // The fights show them when they begin.
    for (const char* name : {"HealthBars", "EnergyBar", "PowerBar", "TimeoutBar", "MultiplierBonus"})
        hud.Find(name)->SetActive(false);
}

} // namespace GameScenes
