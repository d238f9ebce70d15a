/*
 * Puts together the win, revive and settings popups of the game scene and holds the helpers for
 * labels, cards, frames and lipped buttons that they share with other popups. A popup built here
 * is made inactive first, then gets its backdrop and panel from AddPopupFrame, its content and
 * buttons on that panel, and last a view component that receives references to the finished parts.
 * The reward, watch and decline buttons build on AddLippedButton, which separates a button's root
 * from the face that carries its content. BuildPopupObjects starts the builders, after creating a
 * GameManager if there is none.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/particles/canvas_particles.h"
#include "engine/scene/entity.h"
#include "engine/storage/resources.h"
#include "game/components/buttons/rewards_button.h"
#include "game/components/localized_text_view.h"
#include "game/data/localization_settings.h"
#include "scenes/main/popup_parts.h"
#include "scenes/main/scene_parts.h"
#include "scenes/widgets.h"
#include "sdk/game_manager.h"
#include "ui/popups/cta_buttons_pair_view.h"
#include "ui/popups/revive_popup_view.h"
#include "ui/popups/settings_popup_view.h"
#include "ui/popups/win_popup_view.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Components::Buttons;
using namespace Game::Views::Canvas;
using namespace Game::Views::Popups;

namespace GameScenes {

namespace {

namespace Look {
constexpr Color Claim = Palette::Action;

constexpr Color Plain = Palette::Dimmed;

// Shared by the reward, watch and decline buttons as their `_disabledColor`, whatever their normal
// colour is.
constexpr Color Disabled = Color::Rgb(0x9E9E9E);
constexpr Color Ink = Palette::WarmOutline;
constexpr Color ClaimOutline = Color::Rgb(0x145A1E);
constexpr Color HeartRed = Color::Rgb(0xEF3B4C);
/// What a card popup lays over the game, and its card.
constexpr Color Backdrop = Colors::Black.WithAlpha(0.6f);
constexpr Color Card = Color::Rgb(0xFFF3E0);
/// The buttons' column, below the panel's content: the ad button over the decline button, which takes
/// its place when no video is on offer.
constexpr float ColumnTop = -35;
// The height has to hold two buttons and the spacing: 140 + 14 + 90 = 244 of the 255 units. From
// ColumnTop the column reaches down to -290, and the foot of the default 610-unit panel lies at
// -305, so a taller button or a wider gap soon runs out of the panel.
constexpr Vec2 ColumnSize = {700, 255};
constexpr float ColumnSpacing = 14;
// AddWatchButton places its icon and label by fixed offsets that suit this width, so check those
// when changing it.
constexpr Vec2 CtaSize = {600, 140};
/// The lip below the face of the interface's buttons.
constexpr float Lip = 14;
} // namespace Look

} // namespace

Text& AddLocalizedLabel(Entity& parent, const std::string& name, const std::string& id, Vec2 at, Vec2 size,
                        float fontSize, Color color, Color outline, float smallest)
{
    Text& label = AddLabel(parent, name, PlayerText(id), at, size, fontSize, color, outline);
    // The lower limit is a share of the font size, not a size of its own: a 62-unit title with the
    // default 0.5 shrinks to 31 at the least.
    label.SetBestFit(true, fontSize * smallest);
    label.GetEntity().Add<Game::Components::LocalizedTextView>(id);
    return label;
}

Text& AddInkLabel(Entity& parent, const std::string& name, const std::string& id, Vec2 at, Vec2 size,
                  float fontSize, float smallest)
{
    Text& text = AddLocalizedLabel(parent, name, id, at, size, fontSize, Look::Ink, Look::Ink, smallest);
    // AddLocalizedLabel takes an outline colour in any case, so the outline is removed afterwards
    // by giving it no width.
    text.SetOutline(Look::Ink, 0);
    return text;
}

// The backdrop image and the group sit on the popup itself and the card is its child, which is how
// one group covers both. The popup is returned active, so the caller has to hide it once its view
// is attached. The result holds references and must not be used after the popup is gone.
CardPopup AddCardPopup(Entity& parent, const std::string& name, Vec2 cardAt, Vec2 cardSize)
{
    Entity& popup = AddPanel(parent, name);
    RectOf(popup).Stretch();
    popup.Add<Image>().SetColor(Look::Backdrop);
    auto& group = popup.Add<CanvasGroup>();
    Entity& card = AddPicture(popup, "Card", "ui_panel", cardAt, cardSize, Look::Card, 60);
    return {popup, group, card};
}

// Each call grows the card by another strip, so a card takes one call. The card must have a fixed
// size, because its size delta is read as its height.
Button& AddNoThanksButton(Entity& card, const std::string& name)
{
    // The card grows downwards by a strip for the decline, its top and its contents staying where they
    // were on the screen.
    constexpr float Room = 150;
    RectTransform& rect = RectOf(card);
    // With the pivot in the middle, moving the centre down by half the strip while adding the
    // whole strip to the height keeps the top edge fixed: a 1000-unit card centred at 60 has its
    // top at 560, and with 1150 units and its centre at -15 the top is still -15 + 575 = 560.
    rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2{0, Room * 0.5f});
    rect.SetSizeDelta(rect.SizeDelta() + Vec2{0, Room});
    for (const auto& child : card.Children()) {
        RectTransform& part = RectOf(*child);
        // Parts placed from the card's middle would sink with it, so they go up by the same 75
        // units. Parts with other vertical anchors are left alone, as their positions do not count
        // from the middle.
        if (part.AnchorMin().y == 0.5f && part.AnchorMax().y == 0.5f)
            part.SetAnchoredPosition(part.AnchoredPosition() + Vec2{0, Room * 0.5f});
    }
    // `rect` already has the grown height here: for 1150 units the button's centre is -575 + 75 +
    // 10 = -490, which is 10 above the middle of the strip. The button is added after the loop,
    // which would otherwise lift it with the rest.
    const Vec2 at{0, -rect.SizeDelta().y * 0.5f + Room * 0.5f + 10};
    LippedButton decline = AddLippedButton(card, name, at, {420, 120}, Look::Plain);
    AddLocalizedLabel(decline.face, "Label", "NoThanks", {}, {360, 90}, 56);
    return decline.button;
}

// Anything drawn on the button belongs on `face`, while the components that control it go on
// `entity`. The face must carry an Image, since the result is dereferenced without a check.
LippedButton AddLippedButton(Entity& parent, const std::string& name, Vec2 at, Vec2 size, Color face)
{
    Button& button = AddButton(parent, name, "", at, size, face);
    Entity& faceEntity = button.face->GetEntity();
    return {button.GetEntity(), faceEntity, *faceEntity.Get<Image>(), button};
}

// The inner measures follow from `size`, so one function serves the large claim button and the
// small decline. At 600 x 140 the face is 126 high, an icon about 78, and the video and the gem
// stand about 221 to the left and right of the middle.
RewardsButton& AddRewardsButton(Entity& parent, const std::string& name, Vec2 at, Vec2 size, Color face,
                                Color outline, bool isDecline)
{
    LippedButton built = AddLippedButton(parent, name, at, size, face);
    const float h = size.y - Look::Lip;
    Entity& content = AddPanel(built.face, "Content", {}, {size.x, h});
    const float icon = h * 0.62f;
    Entity& video = AddPicture(content, "Video", "icon_video", {-size.x * 0.5f + icon * 0.5f + 40, 0},
                               {icon * 1.2f, icon * 0.9f});
    // The spinner takes the video icon's centre, because one replaces the other in the same spot,
    // and it starts hidden.
    Entity& spinner = AddPicture(content, "Spinner", "popup_spinner",
                                 video.Get<RectTransform>()->AnchoredPosition(), {icon * 0.9f, icon * 0.9f});
    spinner.SetActive(false);
    // This leaves out two icons, a margin of 40 at each end and 20 more on each side. A 600-unit
    // button keeps about 324 units for the number and the 360-unit decline about 146; a button
    // narrower than 2 * icon + 120 would get a negative width.
    const float textWidth = size.x - 2 * icon - 120;
    // With no video icon to its left, a decline's number moves left by about a third of an icon,
    // which balances it against the gem.
    Text& amount = AddLabel(content, "Amount", "0", {isDecline ? -icon * 0.35f : 0, 0}, {textWidth, h * 0.8f},
                            h * 0.58f, Palette::White, outline);
    AddPicture(content, "Gem", "icon_gem", {size.x * 0.5f - icon * 0.5f - 40, 0}, {icon, icon});
    // One label serves as both `_rewardsText` and `_text`. The image handed over is the face's, so
    // `_normalColor` has to be the colour that the face was built with.
    auto& rewards = built.entity.Add<RewardsButton>(
        RewardsButtonParts{._rewardsText = amount},
        CtaButtonParts{._spinnerTransform = spinner,
                       ._videoIcon = *video.Get<Image>(),
                       ._image = built.faceImage,
                       ._normalColor = face,
                       ._disabledColor = Look::Disabled},
        TextButtonParts{._button = built.button, ._text = amount, ._rectTransform = &RectOf(built.entity)});
    // Claiming the plain amount needs no video, so the finished component is told that none is
    // available.
    if (isDecline)
        rewards.SetAdsAvailable(false);
    return rewards;
}

BasePopupViewParts AddPopupFrame(Entity& popup, const std::string& titleId, Vec2 size, float top)
{
    RectOf(popup).Stretch();
    // The backdrop is added before the panel because later children are drawn over earlier ones.
    Image& backdrop = AddPanel(popup, "Backdrop").Add<Image>();
    Entity& panel =
        AddPicture(popup, "Panel", "ui_panel", {0, -top - size.y * 0.5f}, size, Palette::Panel, 60);
    // Anchored to the popup's top edge, the panel counts its y downwards from there. With the
    // defaults its centre is at -250 - 305 = -555, so it covers 250 to 860 units below the top
    // whatever the height of the screen.
    RectOf(panel).SetAnchors({0.5f, 1}, {0.5f, 1});
    // The ribbon's centre lies 20 units under the panel's top edge, and with a height of 160 it
    // stands out 60 units above the panel. Leave that much room when choosing `top`.
    Entity& ribbon = AddPicture(panel, "Ribbon", "popup_ribbon", {0, size.y * 0.5f - 20}, {457, 160});
    AddLocalizedLabel(ribbon, "Title", titleId, {0, 14}, {340, 92}, 62, Palette::White, Color::Rgb(0x8E1B1B));
    return {._backdrop = backdrop, ._panel = panel};
}

Entity& AddButtonColumn(Entity& panel)
{
    // The position is the column's centre, counted from the panel's middle: -35 - 127.5 = -162.5
    // puts the upper edge at ColumnTop.
    Entity& column =
        AddPanel(panel, "Buttons", {0, Look::ColumnTop - Look::ColumnSize.y * 0.5f}, Look::ColumnSize);
    // The layout group places the buttons, which is why the popups here pass no position for them.
    auto& layout = column.Add<VerticalLayoutGroup>();
    layout.childAlignment = TextAnchor::UpperCenter;
    layout.spacing = Look::ColumnSpacing;
    return column;
}

CtaButton& AddWatchButton(Entity& parent, const std::string& name, const std::string& textId,
                          bool followsLanguage)
{
    LippedButton watch = AddLippedButton(parent, name, {}, Look::CtaSize, Look::Claim);
    const float h = Look::CtaSize.y - Look::Lip;
    // The icon and the spinner share one spot left of the middle, and the label is shifted right
    // by 45 to make room for them.
    Entity& video = AddPicture(watch.face, "Video", "icon_video", {-205, 0}, {104, 78});
    Entity& spinner = AddPicture(watch.face, "Spinner", "popup_spinner", {-205, 0}, {80, 80});
    spinner.SetActive(false);
    Text& watchText = AddLabel(watch.face, "Label", PlayerText(textId), {45, 0}, {410, h * 0.8f}, h * 0.5f,
                               Palette::White, Look::ClaimOutline);
    watchText.SetBestFit(true, h * 0.3f);
    // AddLocalizedLabel would attach this component in every case. Without it, a text that the
    // popup sets itself is not replaced by the one belonging to `textId`.
    if (followsLanguage)
        watchText.GetEntity().Add<Game::Components::LocalizedTextView>(textId);
    return watch.entity.Add<CtaButton>(CtaButtonParts{._spinnerTransform = spinner,
                                                      ._videoIcon = *video.Get<Image>(),
                                                      ._image = watch.faceImage,
                                                      ._normalColor = Look::Claim,
                                                      ._disabledColor = Look::Disabled},
                                       TextButtonParts{._button = watch.button,
                                                       ._text = watchText,
                                                       ._rectTransform = &RectOf(watch.entity)});
}

CtaButton& AddDeclineButton(Entity& parent, const std::string& name, Vec2 size)
{
    LippedButton decline = AddLippedButton(parent, name, {}, size, Look::Plain);
    Text& declineText = AddLocalizedLabel(decline.face, "Label", "NoThanks", {}, {size.x - 40, 72}, 48,
                                          Palette::White, Palette::Outline);
    // CtaButtonParts has a spinner and a video icon to fill, so one inactive panel with an Image
    // is passed as both. SetAdsAvailable(false) comes after the component has been given these
    // parts.
    Entity& noIcon = AddPanel(decline.face, "NoIcon");
    noIcon.SetActive(false);
    auto& cancel = decline.entity.Add<CtaButton>(CtaButtonParts{._spinnerTransform = noIcon,
                                                                ._videoIcon = noIcon.Add<Image>(),
                                                                ._image = decline.faceImage,
                                                                ._normalColor = Look::Plain,
                                                                ._disabledColor = Look::Disabled},
                                                 TextButtonParts{._button = decline.button,
                                                                 ._text = declineText,
                                                                 ._rectTransform = &RectOf(decline.entity)});
    cancel.SetAdsAvailable(false);
    return cancel;
}

namespace {

void BuildWinPopup(Entity& popups)
{
    Entity& popup = AddPanel(popups, "WinPopup");
    // Inactive from the start: the popup's own wiring comes before its parts first run.
    popup.SetActive(false);
    BasePopupViewParts frame = AddPopupFrame(popup, "win_title");
    Entity& panel = frame._panel;

    // The rays turn and the confetti falls behind the title and the numbers, over the panel's face.
    Entity& rays =
        AddPicture(panel, "Rays", "hud_shine", {0, 145}, {330, 330}, Palette::Gold.WithAlpha(0.5f));
    // AddPopupFrame has already put the ribbon on the panel, so anything added now would cover it.
    // Index 0 for the rays and then 1 for the confetti gives the order rays, confetti, ribbon,
    // with the parts below on top.
    rays.SetSiblingIndex(0);
    Entity& confetti = AddPanel(panel, "Confetti", {0, 140}, {10, 10});
    confetti.SetSiblingIndex(1);
    auto& effect = confetti.Add<CanvasParticles>();
    effect.Use("confetti");
    Entity& emoji = AddPicture(panel, "Emoji", "popup_emoji_happy", {0, 145}, {110, 110});

    // The line reads as one sum from left to right: mobs with their multiplier, the equals sign,
    // then gems. The mobs' group and the sign are handed to the view as entities, apart from the
    // texts.
    Entity& line = AddPanel(panel, "Rewards", {0, 30}, {900, 100});
    Entity& mobs = AddPanel(line, "Mobs", {-235, 0}, {430, 100});
    AddPicture(mobs, "Mob", "popup_mob", {-165, 0}, {100, 100});
    Text& mobsText = AddLabel(mobs, "Amount", "+0", {-30, 0}, {160, 100}, 76, Palette::White, Look::Ink);
    Text& multiplier =
        AddLabel(mobs, "Multiplier", "X1.0", {135, 0}, {160, 100}, 64, Palette::Gold, Look::Ink);
    Entity& equal =
        AddLabel(line, "Equal", "=", {30, 0}, {70, 100}, 84, Palette::White, Look::Ink).GetEntity();
    Text& gemsText = AddLabel(line, "Gems", "+0", {200, 0}, {220, 100}, 80, Palette::White, Look::Ink);
    AddPicture(line, "Gem", "icon_gem", {365, 0}, {96, 96});

    Entity& buttons = AddButtonColumn(panel);
    RewardsButton& multiplied = AddRewardsButton(buttons, "ClaimMultiplied", {}, Look::CtaSize, Look::Claim,
                                                 Look::ClaimOutline, false);
    RewardsButton& plain =
        AddRewardsButton(buttons, "Claim", {}, {360, 90}, Look::Plain, Palette::Outline, true);

    // The pair stands on the column and refers to both buttons, so they must be built first. This
    // popup names a `_rewardedVideoTrigger`; the revive popup leaves it at its default.
    auto& pair = buttons.Add<CtaButtonsPairView>(
        {._adType = "double_mfzs",
         ._ctaButton = multiplied,
         ._secondButton = plain,
         ._rewardedVideoTrigger = Game::Constants::RewardedVideoTrigger::GemsDoubled});

    popup.Add<WinPopupView>({._claimMultipliedButton = multiplied,
                             ._claimButton = plain,
                             ._ctaButtons = pair,
                             ._mobsAmountText = mobsText,
                             ._gemsAmountText = gemsText,
                             ._multiplierText = multiplier,
                             ._emojiImage = emoji,
                             ._mobsLayout = mobs,
                             ._objEqual = equal,
                             ._shineTransforms = {&rays},
                             ._effects = {&effect}},
                            frame);
}

void BuildRevivePopup(Entity& popups)
{
    Entity& popup = AddPanel(popups, "RevivePopup");
    popup.SetActive(false);
    BasePopupViewParts frame = AddPopupFrame(popup, "revive_title");
    Entity& panel = frame._panel;

    Entity& heartHolder = AddPanel(panel, "Heart", {0, 95}, {200, 200});
    AddPicture(heartHolder, "Empty", "popup_heart", {}, {200, 200}, Color::Rgb(0xF3D9D4));
    // Two equal hearts lie one over the other. The red one is a filled image, so lowering its fill
    // uncovers the pale one from one end, while the number stays above both.
    Entity& fill = AddPicture(heartHolder, "Fill", "popup_heart", {}, {200, 200}, Look::HeartRed);
    Image& heart = *fill.Get<Image>();
    heart.SetType(Image::Type::Filled);
    heart.SetFillMethod(Image::FillMethod::Vertical);
    Text& timer =
        AddLabel(heartHolder, "Timer", "5", {0, 10}, {150, 120}, 100, Palette::White, Color::Rgb(0x7A1020));
    Entity& emoji = AddPicture(panel, "Emoji", "popup_emoji_sad", {-290, 95}, {120, 120});

    Entity& buttons = AddButtonColumn(panel);
    CtaButton& cta = AddWatchButton(buttons, "Watch", "Revive", false);
    CtaButton& cancel = AddDeclineButton(buttons, "Cancel");

    auto& pair = buttons.Add<CtaButtonsPairView>(
        {._adType = "revive_mfzs", ._ctaButton = cta, ._secondButton = cancel});

    // The pulse curve is a double beat of time and value pairs: up to 1.12 at 0.15, down to 0.98
    // at 0.3, a weaker 1.06 at 0.45 and back to 1 at the end. Starting and ending at 1 lets it
    // repeat without a jump.
    popup.Add<RevivePopupView>(
        {._timerText = timer,
         ._emojiImage = emoji,
         ._heartImage = heart,
         ._heartTransform = heartHolder,
         ._ctaButton = cta,
         ._cancelButton = cancel,
         ._ctaButtons = pair,
         ._heartPulseCurve = {{{0, 1}, {0.15f, 1.12f}, {0.3f, 0.98f}, {0.45f, 1.06f}, {1, 1}}}},
        frame);
}

/// A round switch in the secondary colour that shows one of two icons, with its caption below it.
struct Switch {
    Button& button;
    Entity& enabledIcon;
    Entity& disabledIcon;
};

// Both icons are built active, one over the other, so whoever receives the Switch has to show one
// and hide the other.
Switch AddSwitch(Entity& panel, const std::string& name, const std::string& icon,
                 const std::string& captionId, Vec2 at)
{
    constexpr Vec2 Size = {260, 260};
    Button& button = AddButton(panel, name, "", at, Size, Palette::Secondary);
    Entity& face = button.face->GetEntity();
    Entity& enabled = AddPicture(face, "Enabled", icon + "_on", {}, {170, 170});
    Entity& disabled = AddPicture(face, "Disabled", icon + "_off", {}, {170, 170});
    // The icons are decoration and take no touches, which leaves a press on them to the button's
    // face underneath.
    for (Entity* picture : {&enabled, &disabled})
        picture->Get<Image>()->SetRaycastTarget(false);
    // The caption hangs on the panel, not on the button. Its centre is 185 units below the
    // button's, 130 to the lower edge and 55 more, which leaves 13 units free above the 84-unit
    // label.
    AddLocalizedLabel(panel, name + "Caption", captionId, at - Vec2(0, Size.y * 0.5f + 55), {340, 84}, 56,
                      Palette::White, Look::Ink);
    return {button, enabled, disabled};
}

Button& AddLinkButton(Entity& panel, const std::string& name, const std::string& textId, Vec2 at, Vec2 size,
                      Color face)
{
    Button& button = AddButton(panel, name, "", at, size, face);
    const float h = size.y - Look::Lip;
    // The label keeps 40 units free on each side and takes its height and font from the face: a
    // 130-unit button gives h = 116 and a font of about 56.
    AddLocalizedLabel(button.face->GetEntity(), "Label", textId, {}, {size.x - 80, h * 0.72f}, h * 0.48f,
                      Palette::White, Palette::Outline);
    return button;
}

/// A round icon button standing on a corner of the panel.
Button& AddCornerButton(Entity& panel, const std::string& name, const std::string& sprite, Vec2 at)
{
    Entity& picture = AddPicture(panel, name, sprite, at, {124, 124});
    // The picture's own entity becomes the button, so there is no separate face or lip as with
    // AddButton.
    return picture.Add<Button>();
}

void BuildSettingsPopup(Entity& popups)
{
    Entity& popup = AddPanel(popups, "SettingsPopup");
    popup.SetActive(false);
    constexpr Vec2 Size = {880, 980};
    // The last argument centres the panel on a 1920-unit canvas and lifts it by 60: (1920 - 980) /
    // 2 - 60 = 410, so it covers 410 to 1390. The frame hangs from the top edge, so on a taller
    // canvas it stays at 410 instead of moving to the middle.
    BasePopupViewParts frame = AddPopupFrame(popup, "settings_title", Size, (1920 - Size.y) * 0.5f - 60);
    Entity& panel = frame._panel;
    // Positions count from the panel's middle, so `top - n` reads as n units under its upper edge:
    // the switches stand at 490 - 300 = 190 and the lowest links at 490 - 850 = -360.
    const float top = Size.y * 0.5f;

    // Eight quick presses on the title open the host's debug dialog where the host allows it.
    Entity& debug = AddPanel(panel, "DebugButton", {0, top - 10}, {420, 130});
    // The image is fully transparent and only gives the button an area to press. Added after the
    // frame, it lies over the ribbon and its title.
    debug.Add<Image>().SetColor(Colors::White.WithAlpha(0));
    Button& debugButton = debug.Add<Button>();

    Button& close = AddCornerButton(panel, "CloseButton", "ui_close", {Size.x * 0.5f - 40, top - 40});
    Button& restore = AddButton(panel, "RestoreButton", "", {-Size.x * 0.5f + 40, top - 40}, {124, 124},
                                Palette::Secondary);
    AddPicture(restore.face->GetEntity(), "Icon", "icon_restore", {}, {84, 84})
        .Get<Image>()
        ->SetRaycastTarget(false);
    // The view still receives this button, but it stays hidden until something activates it.
    restore.GetEntity().SetActive(false);

    Switch sound = AddSwitch(panel, "SoundButton", "icon_sound", "settings_sound", {-190, top - 300});
    Switch vibro = AddSwitch(panel, "VibroButton", "icon_vibro", "settings_vibro", {190, top - 300});

    Button& gdpr =
        AddLinkButton(panel, "GdprButton", "settings_policy", {0, top - 670}, {740, 130}, Palette::Action);
    // This link and the next share a row: 380 wide and centred at -196 and 196, they leave 12
    // units between them and end at 386, within the panel's half width of 440.
    Button& privacy =
        AddLinkButton(panel, "PrivacyButton", "settings_privacy", {-196, top - 850}, {380, 110}, Look::Plain);
    Button& agreement = AddLinkButton(panel, "AgreementButton", "settings_agreement", {196, top - 850},
                                      {380, 110}, Look::Plain);

    popup.Add<SettingsPopupView>({._soundEnabledIcon = sound.enabledIcon,
                                  ._soundDisabledIcon = sound.disabledIcon,
                                  ._vibroEnabledIcon = vibro.enabledIcon,
                                  ._vibroDisabledIcon = vibro.disabledIcon,
                                  ._closeButton = close,
                                  ._vibroButton = vibro.button,
                                  ._soundButton = sound.button,
                                  ._gdprButton = gdpr,
                                  ._restoreButton = restore,
                                  ._privacyButton = privacy,
                                  ._useragreementButton = agreement,
                                  ._debugButton = debugButton},
                                 frame);
}

} // namespace

// The revive, settings and win popups come out inactive, so building them shows none of them. The
// skin popup also needs an entity for its stage: the parent of `popups`, or `popups` itself when
// it has no parent.
void BuildPopupObjects(Entity& popups)
{
    // The persistent helper that the popups' buttons and delays run on; the first scene makes it.
    if (!GameManager::Instance())
        Entity::Create("GameManager").Add<GameManager>();
    BuildFreeUpgradePopup(popups);
    BuildLimitedOfferPopup(popups);
    BuildRevivePopup(popups);
    BuildSettingsPopup(popups);
    BuildWinPopup(popups);
    BuildProgressPopup(popups);
    // The hat's stage stands beside the popups' canvas, in the scene's space.
    BuildSkinPopup(popups, popups.Parent() ? *popups.Parent() : popups);
}

} // namespace GameScenes
