/*
 * Builds the HUD of the main scene: the tap area, rage meter, upgrade buttons, gem total, the
 * place of the mini-video advert and the host's two offers. BuildHudObjects makes the parts, and
 * BuildCanvasView then looks up some of them, and several popups, by name to hand them to
 * CanvasView. It therefore has to run after BuildHudObjects and once the popups are built. Entity
 * names tie the two steps together, so a renamed entity needs its lookup changed too. The builders
 * finish an element's children before adding its view, which takes references to them.
 */
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/particles/canvas_particles.h"
#include "engine/storage/resources.h"
#include "game/components/buttons/screen_button.h"
#include "game/components/localized_text_view.h"
#include "scenes/main/popup_parts.h"
#include "scenes/main/scene_parts.h"
#include "scenes/widgets.h"
#include "sdk/game_manager.h"
#include "ui/hud/balance_view.h"
#include "ui/hud/canvas_view.h"
#include "ui/hud/rage_bar_view.h"
#include "ui/hud/upgrade_buttons_view.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Components;
using Game::Components::Buttons::ScreenButton;
using namespace Game::Views::Canvas;

namespace GameScenes {

namespace {

/// Above the popups' canvas and below the adverts'.
constexpr int FlyingGemsSortingOrder = 20;

// Pins both anchors to one point of the parent, given as fractions from its lower left corner: {1,
// 1} is the top right, {0.5, 0} the middle of the bottom edge. The position then counts from that
// point, and the size doesn't follow the parent's.
void AnchorAt(Entity& entity, Vec2 anchor)
{
    RectOf(entity).SetAnchors(anchor, anchor);
}

/// The tap area over the whole screen, with its hint above the hero's head, under the level strip.
ScreenButton& BuildTapArea(Entity& hud)
{
    // BuildCanvasView finds this entity by the name TapArea and takes its ScreenButton, so both
    // must stay.
    Entity& area = AddPanel(hud, "TapArea");
    RectOf(area).Stretch();
    // The picture is fully transparent: it draws nothing but gives touches a surface to hit.
    area.Add<Image>().SetColor(Colors::White.WithAlpha(0));
    Text& hint = AddLocalizedLabel(area, "Hint", "tap_to_start", {0, -335}, {900, 88}, 76, Palette::Gold);
    // The hint lies over the tap area and would otherwise swallow the taps that it asks for.
    hint.SetRaycastTarget(false);
    AnchorAt(hint.GetEntity(), {0.5f, 1});
    return area.Add<ScreenButton>();
}

/// The gem total in the top right corner, and the gems that fly into it.
BalanceView& BuildBalance(Entity& hud)
{
    Entity& balance =
        AddPicture(hud, "Balance", "ui_pill", {-190, -100}, {300, 96}, Palette::Trough.WithAlpha(0.85f), 36);
    AnchorAt(balance, {1, 1});
    // No taller than the pill, so that the plate of the run's counters hides it whole.
    Entity& icon = AddPicture(balance, "Icon", "icon_gem", {-140, 0}, {96, 96});
    Text& amount = AddLabel(balance, "Amount", "0", {30, 0}, {220, 80}, 64);
    amount.SetBestFit(true, 36);
    // The listener added below captures this emitter by reference and also names it as the
    // listener, so the emitter has to outlive the subscription. It sits on the icon, where the
    // flying gems land.
    auto& burst = AddPanel(icon, "Burst").Add<CanvasParticles>(Resources::Load<Sprite>("fx_sparkle"));
    burst.Use("upgrade_flash", Palette::GemBlue);

    // The gems of a reward fly over the popup that gave it, which stands above the HUD.
    Entity& container = AddPanel(balance, "FlyingGems");
    auto& above = container.Add<Canvas>();
    // The sorting order counts only with the override on. The canvas holds the flying gems alone,
    // so the pill and the amount stay at the HUD's own level.
    above.SetOverrideSorting(true);
    above.SetSortingOrder(FlyingGemsSortingOrder);
    std::vector<RectTransform*> gems;
    // Ten gems, Gem0 to Gem9, are made up front, all at the container's middle, and the view gets
    // them as a list of pointers. The container's children own them.
    for (int i = 0; i < 10; ++i)
        gems.push_back(&RectOf(AddPicture(container, "Gem" + std::to_string(i), "icon_gem", {}, {80, 80})));
    // The gems are sorted above the popups, so as touch targets they would block the buttons
    // beneath them.
    for (RectTransform* gem : gems)
        gem->GetEntity().Get<Image>()->SetRaycastTarget(false);

    auto& view = balance.Add<BalanceView>({._textField = amount,
                                           ._iconTransform = RectOf(icon),
                                           ._gemsContainer = RectOf(container),
                                           ._gems = gems});
    // Each gem that lands flashes at the icon.
    view.GemClaimed.AddListener(&burst, [&burst] { burst.Emit(8); });
    return view;
}

/// A pill with a gem and a price, bright or dimmed.
Text& AddPriceBadge(Entity& parent, const std::string& name, Color color, Color textColor)
{
    Entity& badge = AddPicture(parent, name, "ui_pill", {}, {300, 92}, color, 36);
    // Stretching replaces the size given above, so the badge fills its parent. The active and
    // dimmed badges thus cover exactly the same place.
    RectOf(badge).Stretch();
    AddPicture(badge, "Gem", "icon_gem", {-105, 2}, {74, 74});
    Text& price = AddLabel(badge, "Price", "0", {30, 0}, {200, 72}, 58, textColor);
    price.SetBestFit(true, 30);
    return price;
}

/// The press: a quick swell of the whole button.
std::shared_ptr<AnimatorGraph> PressedGraph(const std::string& target)
{
    auto swell = std::make_shared<AnimationClip>();
    swell->name = "Pressed";
    // The scale goes from 1 to 1.12 at time 0.08 and back to 1 at 0.25. A button 380 wide grows by
    // 22.8 on each side, which stays within the gap of 40 to its neighbour.
    swell->tracks.push_back(
        {.target = target, .scaleTimes = {0, 0.08f, 0.25f}, .scales = {Vec3(1), Vec3(1.12f), Vec3(1)}});
    swell->Finish();
    // A clip without tracks: it moves nothing and gives the graph a state to rest in.
    auto rest = std::make_shared<AnimationClip>();
    rest->name = "Idle";
    auto graph = std::make_shared<AnimatorGraph>();
    // Pressed names Idle as its next state, so the button comes to rest by itself once the swell
    // has played. The trigger shares the state's name.
    graph->states = {{.name = "Idle", .clip = rest}, {.name = "Pressed", .clip = swell, .next = "Idle"}};
    graph->transitions = {{.trigger = "Pressed", .to = "Pressed", .fadeDuration = 0.05f}};
    return graph;
}

// Builds one upgrade button; the two upgrades differ in name, place, icon and title. The price and
// free badges take up the same place, and none is hidden here: UpgradeItemView receives them all.
// Title, icon, value and badges hang from the button's face, while sparks, tooltip and hand hang
// from the button itself.
UpgradeItemView& BuildUpgradeItem(Entity& layout, const std::string& name, Vec2 at, const std::string& icon,
                                  const std::string& titleId)
{
    Button& button = AddButton(layout, name, "", at, {380, 440}, Palette::Secondary);
    Entity& face = button.face->GetEntity();
    AddLocalizedLabel(face, "Title", titleId, {0, 158}, {340, 70}, 56);
    AddPicture(face, "Icon", icon, {0, 50}, {140, 140});
    Text& value = AddLabel(face, "Value", "", {0, -52}, {340, 76}, 64, Palette::Gold, Palette::WarmOutline);
    value.SetBestFit(true, 36);

    Entity& priceBadge = AddPanel(face, "PriceBadge", {0, -148}, {300, 92});
    // Each of the two badges has a price label of its own, so a new price has to be written to
    // both.
    Text& price = AddPriceBadge(priceBadge, "Active", Palette::Action, Palette::White);
    Text& dimmedPrice = AddPriceBadge(priceBadge, "Dimmed", Palette::Dimmed, Color::Rgb(0xECEFF1));
    // Same position and size as PriceBadge, so showing one in place of the other doesn't shift the
    // layout.
    Entity& freeBadge = AddPicture(face, "FreeBadge", "ui_pill", {0, -148}, {300, 92}, Palette::Rage, 36);
    AddPicture(freeBadge, "Video", "icon_video", {-95, 0}, {80, 60});
    AddLocalizedLabel(freeBadge, "Label", "upgrade_free", {35, 0}, {170, 72}, 56);

    auto& sparks =
        AddPanel(button.GetEntity(), "Sparks").Add<CanvasParticles>(Resources::Load<Sprite>("fx_sparkle"));
    sparks.Use("upgrade_flash", Palette::Gold);

    // The tooltip's lower edge is at 285 - 65 = 220, exactly the top of a button 440 high.
    Entity& tooltip = AddPicture(button.GetEntity(), "Tooltip", "ui_tooltip", {0, 285}, {320, 130});
    AddLocalizedLabel(tooltip, "Label", "upgrade_tooltip", {0, 12}, {270, 80}, 52, Palette::Rage)
        .SetOutline(Palette::Outline, 4);
    // The outer panel fixes the place and the pointer sits inside it at zero. The view gets the
    // pointer as _handTransform, so it can be moved without losing the place.
    Entity& hand = AddPanel(button.GetEntity(), "Hand", {145, -140}, {110, 130});
    Entity& pointer = AddPicture(hand, "Pointer", "icon_hand", {}, {110, 130});
    // Hand and tooltip are only pictures. The hand lies over the button's lower right corner and
    // would otherwise take presses there.
    pointer.Get<Image>()->SetRaycastTarget(false);
    tooltip.Get<Image>()->SetRaycastTarget(false);

    Entity& item = button.GetEntity();
    // Find uses the names given to AddPriceBadge above, and its results are dereferenced at once,
    // so the strings must match. The press graph targets the item's own name, such as Kick, and so
    // scales the whole button.
    return item.Add<UpgradeItemView>({._valueField = value,
                                      ._priceField = price,
                                      ._priceFieldDimmed = dimmedPrice,
                                      ._button = button,
                                      ._particleSystem = sparks,
                                      ._priceBadge = priceBadge,
                                      ._priceBadgeActive = *priceBadge.Find("Active"),
                                      ._priceBadgeDimmed = *priceBadge.Find("Dimmed"),
                                      ._freeBadge = freeBadge,
                                      ._hand = hand,
                                      ._tooltip = tooltip,
                                      ._handTransform = RectOf(pointer),
                                      ._animator = item.Add<Animator>(PressedGraph(name))});
}

/// The kick and the multiplier side by side, above the banner's strip along the bottom edge.
void BuildUpgrades(Entity& hud)
{
    Entity& panel = AddPanel(hud, "Upgrades");
    RectOf(panel).Stretch();
    // The layout stands on the bottom edge's middle: with its centre at 420 and a height of 440 it
    // reaches from 200 to 640, which keeps the strip below it free for the banner.
    Entity& layout = AddPanel(panel, "Layout", {0, 420}, {860, 440});
    AnchorAt(layout, {0.5f, 0});
    UpgradeItemView& kick = BuildUpgradeItem(layout, "Kick", {-210, 0}, "icon_kick", "upgrade_kick");
    UpgradeItemView& multiplier =
        BuildUpgradeItem(layout, "Multiplier", {210, 0}, "icon_multiplier", "upgrade_reward");
    // The group sits on the panel that holds both items, so it acts on them together. GetOrAdd
    // keeps a group that the panel may already have.
    panel.Add<UpgradeButtonsView>({._kickItem = kick,
                                   ._multiplierItem = multiplier,
                                   ._canvasGroup = panel.GetOrAdd<CanvasGroup>(),
                                   ._layoutTransform = RectOf(layout)});
}

/// The rage meter under the energy bar; the run shows it where rage can be earned.
void BuildRageBar(Entity& hud)
{
    // A little left of the middle, clear of the key counter on the right.
    Entity& bar = AddPicture(hud, "RageBar", "hud_trough", {-40, 690}, {540, 44}, Palette::White, 22);
    Entity& fill = AddPicture(bar, "Fill", "hud_fill", {}, {}, Palette::Rage);
    // Leaves a rim of 7 on each side: a trough of 540 by 44 gives a fill of 526 by 30.
    RectOf(fill).Stretch({7, 7}, {7, 7});
    Image& fillImage = *fill.Get<Image>();
    fillImage.SetType(Image::Type::Filled);
    fillImage.SetFillAmount(0);
    // The icon is centred 20 beyond the bar's left end at -270, so it covers the first 20 of the
    // bar.
    Entity& icon = AddPicture(bar, "Icon", "icon_rage", {-290, 6}, {80, 94});
    bar.Add<RageBarView>({._icon = *icon.Get<Image>(), ._barImage = fillImage, ._transform = RectOf(bar)});
    // Switched off only after the view has its references; the run turns the bar on.
    bar.SetActive(false);
}

} // namespace

void BuildHudObjects(Entity& hud)
{
    // The tap area comes first because it covers the whole screen: the elements added after it lie
    // above it and get their touches before it does.
    BuildTapArea(hud);
    BuildRageBar(hud);
    BuildUpgrades(hud);
    BuildBalance(hud);

    // Where the mini-video advert shows before a run: the left edge, above the hint and clear of the
    // upgrades.
    Entity& miniVideo = AddPanel(hud, "MiniVideo", {150, 330}, {240, 320});
    // Counted from the middle of the left edge, the area spans 30 to 270 across and 170 to 490
    // above the middle.
    AnchorAt(miniVideo, {0, 0.5f});
    // A manager is created only if there is none yet, so an existing one is kept. The instance is
    // then asked for again, and the rectangle is passed on only if there is one.
    if (!GameManager::Instance())
        Entity::Create("GameManager").Add<GameManager>();
    if (GameManager* manager = GameManager::Instance())
        manager->SetMiniVideoRect(RectOf(miniVideo));
}

// Needs TapArea with its ScreenButton in the HUD and RagePopup among the popups, since both are
// dereferenced. The other panels are passed on as the pointers that Find returns. InputCodePopup
// is looked up in the HUD and not among the popups, and its Content child is what CanvasView gets.
void BuildCanvasView(Entity& hud, Entity& popups)
{
    // The short-video host's two offers: a button on the right edge that opens a card each. Nothing
    // shows the buttons in this edition.
    struct HostOffer {
        // The members refer to parts that the HUD's tree holds, so an offer can be returned by
        // value and dropped at the end of the function.
        Button& open;
        Button& close;
        Button& press;
        Entity& panel;
    };
    // The name makes the entity names and ids makes the text keys: Shortcut gives ShortcutButton
    // and ShortcutView, and shortcut gives shortcut_title, shortcut_text and shortcut_button. The
    // two calls must therefore differ in both.
    auto offer = [&hud](const std::string& name, const std::string& icon, const std::string& ids,
                        float y) -> HostOffer {
        Button& open = AddButton(hud, name + "Button", "", {-110, y}, {150, 150}, Palette::Secondary);
        AnchorAt(open.GetEntity(), {1, 0.5f});
        AddPicture(open.face->GetEntity(), "Icon", icon, {}, {96, 96});
        open.GetEntity().SetActive(false);
        auto [panel, group, card] = AddCardPopup(hud, name + "View", {0, 80}, {860, 760});
        AddLocalizedLabel(card, "Title", ids + "_title", {0, 270}, {760, 130}, 92, Palette::Secondary);
        AddPicture(card, "Icon", icon, {0, 90}, {190, 190}, Palette::Secondary);
        Text& text = AddInkLabel(card, "Text", ids + "_text", {0, -70}, {760, 120}, 52);
        text.SetWrap(true);
        Button& press = AddButton(card, "PressButton", "", {0, -230}, {560, 160}, Palette::Action);
        AddLocalizedLabel(press.face->GetEntity(), "Label", ids + "_button", {}, {480, 110}, 80);
        // Centred at (390, 340) on a card of 860 by 760, the cross sticks out by 15 at the right
        // and at the top. It starts as a picture and gets its Button in the return below.
        Entity& close = AddPicture(card, "CloseButton", "ui_close", {390, 340}, {110, 110});
        panel.SetActive(false);
        // The order is that of the fields. The first three are all buttons, so a swap would
        // compile and connect the wrong ones.
        return {open, close.Add<Button>(), press, panel};
    };
    // The open buttons are 150 high and their centres 170 apart, which leaves 20 between them.
    const HostOffer shortcut = offer("Shortcut", "icon_home", "shortcut", 60);
    const HostOffer follow = offer("Follow", "popup_heart", "follow", -110);

    hud.Add<CanvasView>({._rectTransform = RectOf(hud),
                         ._screenButton = *hud.Find("TapArea")->Get<ScreenButton>(),
                         ._btnShortcut = shortcut.open,
                         ._btnFollowDY = follow.open,
                         ._btnShortcutClose = shortcut.close,
                         ._btnFollowDYClose = follow.close,
                         ._btnShortcutPress = shortcut.press,
                         ._btnFollowDYPress = follow.press,
                         ._shortcutView = shortcut.panel,
                         ._followDYView = follow.panel,
                         ._redeemPanel = popups.Find("RedeemPopup"),
                         ._inputCodePanel = hud.Find("InputCodePopup/Content"),
                         ._succRedeemPanel = popups.Find("SuccRedeemPopup"),
                         ._shopPanel = popups.Find("SkinShopPopup"),
                         ._ragePanel = *popups.Find("RagePopup"),
                         ._charaSkinPanel = popups.Find("CharacterPopup")});
}

} // namespace GameScenes
