/*
 * Builds the entity trees of the hat shop, of the popup that presents a single hat, and of the HUD
 * button to the shop. Small helpers make tiles, price pills, tabs and dots; the builders place
 * them by fixed offsets and then hand references to the finished parts to a view, so a view is
 * added after the parts it needs. The numbers of hat and egg tiles are taken from the settings
 * once, at build time. The single-hat popup and the stage that films the hat are separate trees,
 * joined by one render texture.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/toggle.h"
#include "engine/particles/canvas_particles.h"
#include "engine/render/render_texture.h"
#include "engine/scene/entity.h"
#include "engine/storage/resources.h"
#include "game/data/redeem_popup_settings.h"
#include "game/data/skin_shop_settings.h"
#include "scenes/main/popup_parts.h"
#include "scenes/main/scene_parts.h"
#include "scenes/widgets.h"
#include "ui/popups/cta_buttons_pair_view.h"
#include "ui/skin_shop/skin_popup_scene_view.h"
#include "ui/skin_shop/skin_popup_view.h"
#include "ui/skin_shop/skin_shop_button_view.h"
#include "ui/skin_shop/skin_shop_popup_view.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Components::Buttons;
using namespace Game::Features::SkinShop::Views;
using Game::Views::Canvas::CtaButtonsPairView;
using Game::Views::Popups::BasePopupViewParts;

namespace GameScenes {

namespace {

namespace Look {
constexpr Color Ink = Palette::WarmOutline;
constexpr Color Tile = Color::Rgb(0xE3F2FD);
constexpr Color Tab = Color::Rgb(0xFFB74D);
constexpr Color TabOff = Color::Rgb(0xBCAAA4);
constexpr Color ClaimOutline = Color::Rgb(0x145A1E);
/// The shop's card, below the gem balance, which shows the gems that the video earns, and above the
/// banner's strip along the bottom edge.
constexpr Vec2 CardSize = {1000, 1500};
constexpr float CardY = -30;
/// Three by three tiles to a page.
constexpr int Columns = 3;
// Must stay a multiple of Columns, because TilePlace takes the column from the running number
// without first reducing it to its page. The row offsets are centred for three rows.
constexpr int TilesInPage = 9;
constexpr Vec2 TileSize = {280, 315};
// The steps leave gaps of 20 across and 15 down. Three tiles span 880 by 975, inside the page of
// 920 by 1000; a hat tile beyond that would be cut by the page's mask.
constexpr Vec2 TileStep = {300, 330};
constexpr Vec2 PageSize = {920, 1000};
constexpr float PagesY = 10;
/// The hat popup's panel.
constexpr Vec2 SkinPanelSize = {940, 880};
} // namespace Look

/// A label that stays the size of its rectangle, and takes no touches from the tile below it.
Text& AddTileLabel(Entity& parent, const std::string& id, Vec2 at, Vec2 size, float fontSize, Color outline)
{
    Text& label = AddLocalizedLabel(parent, "Label", id, at, size, fontSize, Palette::White, outline);
    label.SetRaycastTarget(false);
    return label;
}

/// A pill along the bottom of a tile.
Entity& AddTileBadge(Entity& parent, const std::string& name, Color color)
{
    Entity& badge = AddPicture(parent, name, "ui_pill", {0, -105}, {240, 78}, color, 36);
    badge.Get<Image>()->SetRaycastTarget(false);
    return badge;
}

/// Where the tile's i-th place on its page is, from the top left.
Vec2 TilePlace(int i)
{
    // Works for a number on any page, with y growing upwards. Tile 13 has column 13 % 3 = 1 and
    // row (13 % 9) / 3 = 1, the middle at (0, 0); tile 10 has column 1 and row 0, so (0, 330).
    const int column = i % Look::Columns;
    const int row = (i % Look::TilesInPage) / Look::Columns;
    return {(static_cast<float>(column) - 1) * Look::TileStep.x,
            (1 - static_cast<float>(row)) * Look::TileStep.y};
}

// What the shared part of a tile hands to the hat or egg builder, as references into the tile's
// entities. AddTileFrame fills it by position, and four of the fields are Entity references, so
// two swapped in its return would still compile and show the wrong state.
struct TileFrame {
    Button& button;
    Entity& face;
    Image& image;
    CanvasParticles& effect;
    Entity& activeState;
    Entity& lockedState;
    Entity& equippedBadge;
};

/// A tile's button, picture, padlock, sparkle and "worn" badge, which hats and eggs share.
TileFrame AddTileFrame(Entity& page, const std::string& name, Vec2 at, const std::string& picture)
{
    Button& button = AddButton(page, name, "", at, Look::TileSize, Look::Tile);
    Entity& face = button.face->GetEntity();
    Entity& active = AddPanel(face, "Active", {}, Look::TileSize);
    Entity& icon = AddPicture(active, "Icon", picture, {0, 32}, {210, 210});
    Image& image = *icon.Get<Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    Entity& locked = AddPanel(face, "Locked", {}, Look::TileSize);
    Entity& lock = AddPicture(locked, "Padlock", "icon_lock", {0, 20}, {120, 140});
    lock.Get<Image>()->SetRaycastTarget(false);

    Entity& equipped = AddTileBadge(face, "Equipped", Palette::Gold);
    AddTileLabel(equipped, "shop_worn", {18, 0}, {170, 60}, 46, Look::Ink);
    Entity& check = AddPicture(equipped, "Check", "icon_check", {-92, 2}, {62, 62});
    check.Get<Image>()->SetRaycastTarget(false);

    auto& effect =
        AddPanel(button.GetEntity(), "Sparks").Add<CanvasParticles>(Resources::Load<Sprite>("fx_sparkle"));
    effect.Use("upgrade_flash", Palette::Gold);
    return {button, face, image, effect, active, locked, equipped};
}

/// A price pill, bright or dimmed, whose text the tile shows.
Text& AddPrice(Entity& badge, const std::string& name, Color color, Color textColor)
{
    Entity& pill = AddPicture(badge, name, "ui_pill", {}, {240, 78}, color, 36);
    pill.Get<Image>()->SetRaycastTarget(false);
    // The zero holds the place of a real price. Shifted 26 right, the text box starts at -49, just
    // past the gem that BuildHatTile draws up to -51; a long price shrinks, down to size 30.
    Text& price = AddLabel(pill, "Price", "0", {26, 0}, {150, 62}, 52, textColor);
    price.SetBestFit(true, 30);
    price.SetRaycastTarget(false);
    return price;
}

// Adds the price, the gem and the "owned" badge to the shared frame, then puts the view on the
// button's own entity. `i` counts through the whole list, not through one page.
SkinShopItemView& BuildHatTile(Entity& page, int i)
{
    TileFrame tile = AddTileFrame(page, "Hat" + std::to_string(i), TilePlace(i), "icon_hat");

    // Equipped, Price and Bought occupy the same rectangle and are added in that order, so if
    // several are active, the later one covers the earlier.
    Entity& priceBadge = AddPanel(tile.face, "Price", {0, -105}, {240, 78});
    Text& activePrice = AddPrice(priceBadge, "Active", Palette::Action, Palette::White);
    Text& dimmedPrice = AddPrice(priceBadge, "Dimmed", Palette::Dimmed, Color::Rgb(0xECEFF1));
    Entity& gem = AddPicture(priceBadge, "Gem", "icon_gem", {-84, 2}, {66, 66});
    gem.Get<Image>()->SetRaycastTarget(false);

    Entity& bought = AddTileBadge(tile.face, "Bought", Palette::Secondary);
    AddTileLabel(bought, "shop_owned", {}, {200, 60}, 46, Palette::Outline);

    // The two pills are looked up by the names given to AddPrice above, so a pill renamed there
    // must be renamed here as well.
    return tile.button.GetEntity().Add<SkinShopItemView>({._button = tile.button,
                                                          ._image = tile.image,
                                                          ._effect = tile.effect,
                                                          ._activePrice = activePrice,
                                                          ._dimmedPrice = dimmedPrice,
                                                          ._activeState = tile.activeState,
                                                          ._lockedState = tile.lockedState,
                                                          ._activePriceBadge = *priceBadge.Find("Active"),
                                                          ._dimmedPriceBadge = *priceBadge.Find("Dimmed"),
                                                          ._priceBadge = priceBadge,
                                                          ._equippedBadge = tile.equippedBadge,
                                                          ._boughtBadge = bought,
                                                          ._icon = gem});
}

// An egg has a name where a hat has a price. The name starts empty and shrinks, down to size 26,
// to stay within its box. `k` is also the place on the single egg page.
EggShopItemView& BuildEggTile(Entity& page, int k)
{
    TileFrame tile = AddTileFrame(page, "Egg" + std::to_string(k), TilePlace(k), "icon_egg");
    Entity& nameBadge = AddTileBadge(tile.face, "Name", Palette::Secondary);
    Text& name = AddLabel(nameBadge, "Label", "", {}, {210, 60}, 44, Palette::White, Palette::Outline);
    name.SetBestFit(true, 26);
    name.SetRaycastTarget(false);
    return tile.button.GetEntity().Add<EggShopItemView>({._button = tile.button,
                                                         ._image = tile.image,
                                                         ._effect = tile.effect,
                                                         ._name = name,
                                                         ._activeState = tile.activeState,
                                                         ._lockedState = tile.lockedState,
                                                         ._nameBadge = nameBadge,
                                                         ._equippedBadge = tile.equippedBadge});
}

/// A tab: dimmed while off, with a bright face over it while on.
Toggle& AddTab(Entity& card, const std::string& name, const std::string& id, Vec2 at, ToggleGroup& group)
{
    constexpr Vec2 size = {300, 110};
    Entity& tab = AddPicture(card, name, "button_face", at, size, Look::TabOff, 40);
    Entity& on = AddPicture(tab, "On", "button_face", {}, size, Look::Tab, 40);
    on.Get<Image>()->SetRaycastTarget(false);
    AddTileLabel(tab, id, {}, {260, 80}, 58, Look::Ink);
    auto& toggle = tab.Add<Toggle>(tab.Get<Image>());
    toggle.graphic = on.Get<Image>();
    toggle.SetGroup(&group);
    return toggle;
}

/// A row of dots under the pages, one to a page.
std::vector<Image*> AddDots(Entity& parent, int count)
{
    std::vector<Image*> dots;
    for (int i = 0; i < count; ++i) {
        // Centres the row for any count: three dots stand at -56, 0 and 56, two at -28 and 28.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * 56;
        dots.push_back(
            AddPicture(parent, "Dot" + std::to_string(i), "hud_disc", {x, 0}, {34, 34}).Get<Image>());
    }
    return dots;
}

} // namespace

// Switches the shop off before filling it, so that its parts do not run half-built, then works
// through the card and attaches the view last, when the lists of tiles and dots that it receives
// are complete.
void BuildSkinShopPopup(Entity& popups)
{
    const auto& hats = *Game::Configs::LoadSettings<Game::Features::SkinShop::SkinShopSettings>();
    const auto& eggs = *Game::Configs::LoadSettings<Game::Configs::RedeemPopupSettings>();

    Entity& shop = AddPanel(popups, "SkinShopPopup");
    RectOf(shop).Stretch();
    shop.SetActive(false);
    // A sibling of the panel, not its parent, so the panel can move while the dimming stays in
    // place. It starts transparent yet takes touches, which keeps them from what lies below.
    Entity& blackout = AddPanel(shop, "Blackout");
    RectOf(blackout).Stretch();
    Image& dim = blackout.Add<Image>();
    dim.SetColor(Colors::Black.WithAlpha(0));
    dim.SetRaycastTarget(true);

    Entity& panel = AddPanel(shop, "Panel");
    RectOf(panel).Stretch();
    Entity& card =
        AddPicture(panel, "Card", "ui_panel", {0, Look::CardY}, Look::CardSize, Palette::Panel, 60);
    const float top = Look::CardSize.y * 0.5f;
    Entity& ribbon = AddPicture(card, "Ribbon", "popup_ribbon", {0, top - 10}, {560, 170});
    AddLocalizedLabel(ribbon, "Title", "shop_title", {0, 14}, {420, 96}, 64, Palette::White,
                      Color::Rgb(0x8E1B1B));

    auto& group = card.Add<ToggleGroup>();
    Toggle& hatToggle = AddTab(card, "HatsTab", "shop_hats", {-165, top - 165}, group);
    Toggle& eggToggle = AddTab(card, "EggsTab", "shop_eggs", {165, top - 165}, group);

    // The hats' pages side by side in a strip, which a swipe turns a page at a time.
    Entity& hatPage = AddPanel(card, "HatPage", {0, Look::PagesY}, Look::PageSize);
    hatPage.Add<RectMask>();
    hatPage.Add<Image>().SetColor(Colors::White.WithAlpha(0));
    const int hatCount = static_cast<int>(hats.Skins().size());
    // Rounds up: 9 hats give one page, 10 give two. Without hats there is still one page, so the
    // strip keeps its width.
    const int pageCount = std::max(1, (hatCount + Look::TilesInPage - 1) / Look::TilesInPage);
    Entity& strip =
        AddPanel(hatPage, "Strip", {}, {Look::PageSize.x * static_cast<float>(pageCount), Look::PageSize.y});
    std::vector<Entity*> pages;
    for (int p = 0; p < pageCount; ++p) {
        // Counted from the strip's centre: two pages stand at -460 and 460, edge to edge across a
        // strip of 1840.
        const float x = (static_cast<float>(p) - static_cast<float>(pageCount - 1) * 0.5f) * Look::PageSize.x;
        pages.push_back(&AddPanel(strip, "Page" + std::to_string(p), {x, 0}, Look::PageSize));
    }
    std::vector<SkinShopItemView*> items;
    // Hats 0 to 8 go to the first page, 9 to 17 to the second; the rounding up of pageCount
    // ensures that the page exists.
    for (int i = 0; i < hatCount; ++i)
        items.push_back(&BuildHatTile(*pages[static_cast<size_t>(i / Look::TilesInPage)], i));
    auto& scroll = hatPage.Add<ScrollView>();
    scroll.viewport = &RectOf(hatPage);
    scroll.content = &RectOf(strip);
    scroll.snapsToPages = true;

    Entity& eggPage = AddPanel(card, "EggPage", {0, Look::PagesY}, Look::PageSize);
    std::vector<EggShopItemView*> eggTiles;
    // The last record gets no tile: four records give three eggs, and one record or none gives an
    // empty list. The count stops at nine, since the eggs have one page and no scrolling. Adding
    // to k, rather than subtracting from the size, avoids an unsigned wrap on an empty list.
    for (int k = 0; k + 1 < static_cast<int>(eggs.RedeemInfos.size()) && k < Look::TilesInPage; ++k)
        eggTiles.push_back(&BuildEggTile(eggPage, k));
    if (eggTiles.empty()) {
        AddPicture(eggPage, "Egg", "icon_egg", {0, 200}, {210, 260});
        AddLocalizedLabel(eggPage, "Empty", "shop_no_eggs", {0, -30}, {760, 120}, 60, Look::Ink,
                          Palette::Panel);
    }

    // The dots sit 40 below the pages: 10 - 500 - 40 = -530. Their row ends at -550, above the
    // earn button's top edge at -570.
    const float dotsY = Look::PagesY - Look::PageSize.y * 0.5f - 40;
    Entity& hatDots = AddPanel(card, "HatDots", {0, dotsY}, {400, 40});
    std::vector<Image*> dots = AddDots(hatDots, pageCount);
    Entity& eggDots = AddPanel(card, "EggDots", {0, dotsY}, {400, 40});
    // The view receives the hats' dots but not this one, so it gets the colour of a current page
    // here.
    AddDots(eggDots, 1).front()->SetColor(Palette::Gold);

    RewardsButton& earn = AddRewardsButton(card, "EarnGems", {0, -top + 110}, {560, 140}, Palette::Action,
                                           Look::ClaimOutline, false);

    Button& close =
        AddButton(card, "Close", "", {Look::CardSize.x * 0.5f - 40, top - 40}, {130, 130}, Palette::BossRed);
    Entity& cross = AddPicture(close.face->GetEntity(), "Icon", "ui_close", {}, {100, 100});
    cross.Get<Image>()->SetRaycastTarget(false);

    shop.Add<SkinShopPopupView>({._items = items,
                                 ._eggs = eggTiles,
                                 ._popupTransform = RectOf(panel),
                                 ._blackout = dim,
                                 ._hatPages = scroll,
                                 ._earnGemsButton = earn,
                                 ._closeButton = close,
                                 ._hatToggle = hatToggle,
                                 ._eggToggle = eggToggle,
                                 ._pageHat = hatPage,
                                 ._pageEgg = eggPage,
                                 ._hatPageIndicators = hatDots,
                                 ._eggPageIndicators = eggDots,
                                 ._hatPageDots = dots,
                                 ._dotColor = Palette::Dimmed,
                                 ._currentDotColor = Palette::Gold,
                                 ._blackoutAlpha = 0.7f,
                                 ._hidePopupTime = 0.35f,
                                 ._hidePopupDistance = 700});
}

// The camera on the stage writes the texture and the popup's raw image reads it; both share its
// ownership. Stage and popup start inactive and the camera starts off, so a live picture needs all
// three switched on.
void BuildSkinPopup(Entity& popups, Entity& world)
{
    // The stage, far below the sea where no camera of the level looks: a turntable lit by the sun, and
    // a camera that films it into the picture that the popup shows.
    auto picture = std::make_shared<RenderTexture>(512, 512, 4);
    Entity& stage = world.AddChild("SkinStage");
    stage.SetPosition({0, -500, 0});
    Entity& container = stage.AddChild("Container");
    Entity& lens = stage.AddChild("Camera");
    // Over the 3.2 to the container, a tilt of 12 degrees lowers the line of sight by about 0.68,
    // so from 0.75 up it passes just above the container's origin. Height, distance and angle
    // change together.
    lens.SetLocalPosition({0, 0.75f, -3.2f});
    lens.SetLocalRotation(FromEuler({12, 0, 0}));
    Camera& camera = lens.Add<Camera>();
    camera.fieldOfView = 30;
    camera.nearPlane = 0.1f;
    // The range ends long before the level, 500 higher, so the level stays out of the picture.
    camera.farPlane = 20;
    // Clearing to a colour of zero alpha leaves the picture transparent around the hat, so the
    // popup's rays show behind it.
    camera.clear = CameraClear::Color;
    camera.background = Colors::Black.WithAlpha(0);
    camera.targetTexture = picture;
    camera.SetOn(false);
    stage.Add<SkinPopupSceneView>({._skinCamera = camera, ._container = container, ._skinRotationSpeed = 60});
    stage.SetActive(false);

    Entity& popup = AddPanel(popups, "SkinPopup");
    // Inactive from the start: the pair's wiring comes before its parts first run.
    popup.SetActive(false);
    BasePopupViewParts frame = AddPopupFrame(popup, "skin_title");
    Entity& panel = frame._panel;
    // Taller than the other popups' panels, for the hat above the buttons; it hangs from the same top.
    const Vec2 top = RectOf(panel).AnchoredPosition() + Vec2(0, RectOf(panel).SizeDelta().y * 0.5f);
    RectOf(panel).SetSizeDelta(Look::SkinPanelSize);
    RectOf(panel).SetAnchoredPosition(top - Vec2(0, Look::SkinPanelSize.y * 0.5f));
    const float panelTop = Look::SkinPanelSize.y * 0.5f;
    // Offsets in the panel count from its centre, so a new height needs a new one here: 440 - 20 =
    // 420. The lookup relies on AddPopupFrame using this name.
    RectOf(*panel.Find("Ribbon")).SetAnchoredPosition({0, panelTop - 20});

    Entity& rays =
        AddPicture(panel, "Rays", "hud_shine", {0, 120}, {470, 470}, Palette::Gold.WithAlpha(0.55f));
    // Moves the rays behind the frame's own children. The hat shares their centre and is 400 wide
    // against their 470, so they show around it.
    rays.SetSiblingIndex(0);
    rays.Get<Image>()->SetRaycastTarget(false);
    AddPanel(panel, "Hat", {0, 120}, {400, 400}).Add<RawImage>(picture).SetRaycastTarget(false);

    Entity& buttons = AddButtonColumn(panel);
    // Keeps the column's top edge at -110 whatever its height, 30 below the hat's lower edge at
    // 120 - 200 = -80.
    RectOf(buttons).SetAnchoredPosition({0, -110 - RectOf(buttons).SizeDelta().y * 0.5f});
    CtaButton& wear = AddWatchButton(buttons, "Wear", "skin_wear", true);
    CtaButton& cancel = AddDeclineButton(buttons, "Cancel");
    auto& pair = buttons.Add<CtaButtonsPairView>(
        {._adType = "skin_mfzs",
         ._ctaButton = wear,
         ._secondButton = cancel,
         ._rewardedVideoTrigger = Game::Constants::RewardedVideoTrigger::FreeSkin});
    popup.Add<SkinPopupView>({._ctaButtons = pair, ._cancelButton = cancel, ._raysTransform = rays}, frame);
}

void BuildSkinShopButton(Entity& hud)
{
    // The holder stays active, so that the button's slide runs on to its end.
    Entity& holder = AddPanel(hud, "SkinShop");
    RectOf(holder).Stretch();
    Button& button = AddButton(holder, "SkinShopButton", "", {-110, -420}, {170, 170}, Palette::Secondary);
    // With both anchors in the top right corner, the offset (-110, -420) counts from there,
    // whatever the shape of the screen.
    RectOf(button.GetEntity()).SetAnchors({1, 1}, {1, 1});
    Entity& icon = AddPicture(button.face->GetEntity(), "Icon", "icon_hat", {0, 4}, {124, 108});
    icon.Get<Image>()->SetRaycastTarget(false);
    Entity& indicator = AddPanel(button.GetEntity(), "Indicator", {58, 58}, {64, 64});
    Entity& mark = AddPicture(indicator, "Mark", "hud_disc", {}, {64, 64}, Palette::BossRed);
    AddLabel(mark, "Label", "!", {0, 0}, {60, 64}, 44).SetRaycastTarget(false);
    mark.Get<Image>()->SetRaycastTarget(false);
    holder.Add<SkinShopButtonView>({._button = button,
                                    ._buttonTransform = RectOf(button.GetEntity()),
                                    ._hideButtonTime = 0.3f,
                                    ._hideButtonDistance = -300,
                                    ._indicator = indicator,
                                    ._indicatorTransform = RectOf(indicator),
                                    ._indicatorSpeed = 6,
                                    ._indicatorAmplitude = 15});
    // Hides the button alone: the view sits on the holder, so it can run while the button is
    // inactive.
    button.GetEntity().SetActive(false);
}

} // namespace GameScenes
