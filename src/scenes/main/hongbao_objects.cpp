/*
 * Builds by code the red-packet and cash-out windows, the floating tip, the timer object and the
 * HUD's cash-out button. RegisterHongbaoResources wraps the first four in three templates, each
 * found under its resource name, so their builders run through the templates and not by direct
 * call. BuildHongbaoCanvas puts both windows on one canvas and gives them the same shared texts.
 * Each window lays out its children first and adds its controlling component last, because that
 * component takes references to the finished parts. BuildCashOutButton works at once on the HUD
 * entity it is given.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/toggle.h"
#include "engine/core/per_run.h"
#include "engine/scene/entity.h"
#include "engine/scene/object_template.h"
#include "engine/storage/resources.h"
#include "game/data/localization_settings.h"
#include "platform/regional/hongbao/hong_bao_time.h"
#include "platform/regional/hongbao/hongbao_texts.h"
#include "platform/regional/hongbao/hongbao_uis.h"
#include "scenes/main/popup_parts.h"
#include "scenes/main/scene_parts.h"
#include "scenes/widgets.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace HongbaoStarter;

namespace GameScenes {
namespace {

namespace Look {
constexpr Color Backdrop = Color::Rgb(0x1A0505, 0.78f);
constexpr Color DeepRed = Color::Rgb(0x8E1B1B);
constexpr Color Gold = Color::Rgb(0xFFC107);
constexpr Color PaleGold = Color::Rgb(0xFFE082);
constexpr Color Brown = Color::Rgb(0x5D2E00);
constexpr Color Ink = Color::Rgb(0x3E2723);
constexpr Color Red = Color::Rgb(0xD32F2F);
} // namespace Look

// Makes a label with no text yet, for a component or AddWords to fill. Best fit lets longer words
// shrink to half the given size and no further: at 84 the floor is 42.
Text& AddText(Entity& parent, const std::string& name, Vec2 at, Vec2 size, float fontSize, Color color,
              Color outline)
{
    Text& text = AddLabel(parent, name, "", at, size, fontSize, color, outline);
    text.SetBestFit(true, fontSize * 0.5f);
    return text;
}

/// A label in the game's language. The windows are made while the game runs, after the scene's
/// labels were filled, so they read the texts that the scene prepared.
Text& AddWords(Entity& parent, const std::string& name, const std::string& id, Vec2 at, Vec2 size,
               float fontSize, Color color, Color outline)
{
    Text& text = AddText(parent, name, at, size, fontSize, color, outline);
    // The settings pointer is a temporary that lasts to the end of this statement, so the raw
    // pointer taken from it serves this one lookup and must not be kept.
    text.SetText(HongbaoStarter::Localized(
        Game::Configs::LoadSettings<Game::Configs::LocalizationSettings>().get(), id));
    return text;
}

// Covers the whole window and takes touches, so that a tap beside the packet or card doesn't reach
// what lies beneath. Both windows add it before their other children, which are to be drawn over
// it.
Image& AddBackdrop(Entity& window)
{
    Image& backdrop = AddPanel(window, "Backdrop").Add<Image>();
    backdrop.GetRect().Stretch();
    backdrop.SetColor(Look::Backdrop);
    backdrop.SetRaycastTarget(true);
    return backdrop;
}

/// The red packet itself: the envelope with its gold seam, the title on the flap, the amount in
/// large gold figures, and a gold button to claim it with a finger that keeps pressing it.
HongbaoWin& BuildPacketWindow(Entity& canvas, const SharedTexts& texts)
{
    Entity& window = AddPanel(canvas, "HongbaoWin");
    RectOf(window).Stretch();
    AddBackdrop(window);
    Entity& glow =
        AddPicture(window, "Glow", "hud_shine", {0, 120}, {1300, 1300}, Look::Gold.WithAlpha(0.45f));
    // The glow is decoration and larger than the packet, 1300 square against 760 by 1000, so it
    // must not catch touches.
    glow.Get<Image>()->SetRaycastTarget(false);
    Entity& packet = AddPicture(window, "Packet", "hongbao_packet", {0, 80}, {760, 1000});
    Text& title = AddText(packet, "Title", {0, 380}, {600, 110}, 84, Look::PaleGold, Look::DeepRed);
    AddWords(packet, "Caption", "hongbao_caption", {0, 130}, {600, 70}, 48, Palette::White, Look::DeepRed);
    AddPicture(packet, "Coin", "hongbao_coin", {0, -10}, {170, 170});
    Text& amount = AddText(packet, "Amount", {0, -190}, {660, 190}, 170, Look::Gold, Look::Brown);
    // The button's own caption stays empty; the words go on its face through AddWords, which
    // fetches them in the game's language.
    Button& claim = AddButton(packet, "HongbaoClaim", "", {0, -380}, {460, 150}, Look::Gold);
    AddWords(claim.face->GetEntity(), "Label", "hongbao_claim", {}, {400, 110}, 76, Look::DeepRed,
             Palette::White);
    Entity& finger = AddPicture(packet, "Finger", "icon_hand", {150, -460}, {110, 130});
    // The finger overlaps the claim button: it reaches up to -460 + 65 = -395, and the button's
    // lower edge is at -380 - 75 = -455. As a touch target it would take taps meant for the
    // button.
    finger.Get<Image>()->SetRaycastTarget(false);
    // The two poses are 40 apart across and 60 apart in height, the second nearer the button's
    // middle and at 0.85 of the size, which makes the press visible.
    packet.Add<FingerClick>({.fingerPoint = RectOf(finger),
                             .point0 = {170, -480},
                             .scale0 = {1, 1},
                             .point1 = {130, -420},
                             .scale1 = {0.85f, 0.85f},
                             .clickSpeed = 0.45f});
    return window.Add<HongbaoWin>({.txtAmount = amount,
                                   .title = title,
                                   .claimButton = claim,
                                   ._timeData = Game::Configs::LoadSettings<TimeData>(),
                                   ._texts = texts});
}

// The words' box is the button less 30 by 40, so a button of 380 by 110 leaves them 350 by 70.
Button& AddTextButton(Entity& parent, const std::string& name, const std::string& id, Vec2 at, Vec2 size)
{
    Button& button = AddButton(parent, name, "", at, size, Palette::White);
    AddWords(button.face->GetEntity(), "Label", id, {}, size - Vec2(30, 40), 44, Look::Red, Palette::White);
    return button;
}

/// The cash-out window: a cream card under a red band with the balance, the player's id, the one
/// amount that can be chosen, today's online time, and the withdraw button.
TixianWin& BuildCashOutWindow(Entity& canvas, const SharedTexts& texts)
{
    Entity& window = AddPanel(canvas, "TixianWin");
    RectOf(window).Stretch();
    AddBackdrop(window);
    Entity& card = AddPicture(window, "Card", "ui_panel", {0, 40}, {920, 1360}, Palette::Panel, 60);
    // The band's top is at 470 + 210 = 680, half the card's height of 1360, so it lies flush with
    // the card's upper edge. Its children count from the band's middle: the title at 130 stands at
    // 600 on the card.
    Entity& band = AddPicture(card, "Band", "ui_panel", {0, 470}, {920, 420}, Look::Red, 60);
    AddWords(band, "Title", "hongbao_cash_out", {0, 130}, {600, 90}, 66, Look::PaleGold, Look::DeepRed);
    AddWords(band, "BalanceCaption", "hongbao_balance", {0, 40}, {600, 60}, 44, Palette::White,
             Look::DeepRed);
    Text& amount = AddText(band, "BalanceAmount", {0, -70}, {700, 150}, 130, Look::Gold, Look::Brown);
    // Added to the card after the band, since it lies in the band's corner and has to be drawn
    // over it.
    Button& close = AddButton(card, "TixianClose", "", {400, 620}, {110, 110}, Look::DeepRed);
    AddPicture(close.face->GetEntity(), "Icon", "ui_close", {}, {60, 60})
        .Get<Image>()
        ->SetRaycastTarget(false);
    Text& userId = AddText(card, "UserId", {0, 190}, {800, 60}, 42, Look::Ink, Palette::White);

    // The one amount on offer, chosen and framed in gold.
    Entity& option = AddPicture(card, "Option", "ui_panel", {0, 60}, {300, 140}, Look::Gold, 40);
    // The face is 24 smaller than the gold option both ways, which leaves a frame 12 wide all
    // round.
    Entity& optionFace = AddPicture(option, "Face", "ui_panel", {}, {276, 116}, Palette::White, 36);
    Text& optionText = AddText(optionFace, "Amount", {}, {240, 90}, 70, Look::Red, Palette::White);
    Toggle& toggle = option.Add<Toggle>(option.Get<Image>());
    Text& description = AddText(card, "Description", {0, -60}, {800, 60}, 42, Look::Ink, Palette::White);

    // Today's online time, and how far the next packet is.
    Entity& progress = AddPanel(card, "Progress", {0, -170}, {760, 120});
    AddWords(progress, "Caption", "hongbao_online_today", {-200, 30}, {360, 50}, 36, Look::Ink,
             Palette::White);
    Text& time = AddText(progress, "Time", {-200, -20}, {360, 50}, 40, Look::Red, Palette::White);
    Entity& node = AddPanel(progress, "Node", {200, 5}, {360, 110});
    AddWords(node, "Caption", "hongbao_next_packet", {0, 25}, {360, 50}, 36, Look::Ink, Palette::White);
    Text& nodeText = AddText(node, "Label", {0, -25}, {360, 50}, 40, Look::Red, Palette::White);
    // The bar runs from -380, the panel's left edge, to 280. NodeTime is its child at 395, so it
    // starts at -50 + 395 - 55 = 290, just past the bar's end.
    Entity& trough = AddPicture(progress, "Bar", "hud_trough", {-50, -75}, {660, 36}, Palette::White, 18);
    Entity& fill = AddPicture(trough, "Fill", "hud_fill", {}, {}, Look::Gold);
    // The picture is made with no size; stretching it gives it the trough's size less 6 on each
    // side.
    RectOf(fill).Stretch({6, 6}, {6, 6});
    Image& fillImage = *fill.Get<Image>();
    // A filled picture shows the part that its fill amount names, so progress needs no resizing.
    // Zero keeps the bar empty until HongBaoProgress is at work.
    fillImage.SetType(Image::Type::Filled);
    fillImage.SetFillAmount(0);
    Text& nodeTime = AddText(trough, "NodeTime", {395, 0}, {110, 40}, 30, Look::Ink, Palette::White);
    // The text fields are easy to mix up: time_text is today's online time, time_text1 the label
    // at the bar's end, and node_text the line under the next-packet caption.
    progress.Add<HongBaoProgress>({.time_text = time,
                                   .time_text1 = nodeTime,
                                   .node_text = nodeText,
                                   .progress_img = fillImage,
                                   .progress = RectOf(progress),
                                   .node = RectOf(node),
                                   ._texts = texts});

    Button& withdraw = AddButton(card, "TixianWithdraw", "", {0, -380}, {560, 150}, Palette::Action);
    AddWords(withdraw.face->GetEntity(), "Label", "hongbao_withdraw", {}, {500, 110}, 72, Palette::White,
             Color::Rgb(0x1B5E20));
    // Both buttons are 380 wide and centred 210 from the middle, which leaves a gap of 40 between
    // them.
    Button& help = AddTextButton(card, "TixianHelp", "hongbao_help_title", {-210, -565}, {380, 110});
    Button& feedback = AddTextButton(card, "TixianFeedback", "hongbao_feedback", {210, -565}, {380, 110});
    // Two fields are named unlike their buttons: feedback goes in as suggestionButton and help as
    // descriptionButton. All the buttons share one type, so the compiler won't notice a swap.
    return window.Add<TixianWin>({.txtAmount = amount,
                                  .txtUserId = userId,
                                  .txtTixianJine = optionText,
                                  .txtDesc = description,
                                  .btnJine = toggle,
                                  .closeButton = close,
                                  .suggestionButton = feedback,
                                  .descriptionButton = help,
                                  .withdrawButton = withdraw,
                                  ._texts = texts});
}

// Turns the given entity into the canvas of both windows. The texts are loaded once and passed on
// as a shared pointer. The list in uis holds plain pointers to components that belong to the
// window entities, the packet first and the cash-out window second.
HongbaoUIs& BuildHongbaoCanvas(Entity& canvas)
{
    auto& drawn = canvas.Add<Canvas>();
    const SharedTexts texts = Game::Configs::LoadSettings<Game::Configs::LocalizationSettings>();
    HongbaoWin& packet = BuildPacketWindow(canvas, texts);
    TixianWin& cashOut = BuildCashOutWindow(canvas, texts);
    return canvas.Add<HongbaoUIs>({.canvas = drawn, .uis = {&packet, &cashOut}});
}

/// A dark pill with the message, in the middle of the screen; it lets touches through.
HongbaoFloatTips& BuildFloatTip(Entity& tip)
{
    auto& canvas = tip.Add<Canvas>();
    auto& group = tip.Add<CanvasGroup>();
    group.blocksRaycasts = false;
    Entity& maskEntity = AddPanel(tip, "Mask");
    RectOf(maskEntity).Stretch();
    auto& mask = maskEntity.Add<Canvas>();
    // The mask is a canvas inside the tip's canvas; the override lets it be sorted apart from its
    // parent. HongbaoFloatTips receives both canvases and both groups.
    mask.SetOverrideSorting(true);
    auto& maskGroup = maskEntity.Add<CanvasGroup>();
    maskGroup.blocksRaycasts = false;
    AddPicture(maskEntity, "Pill", "ui_panel", {0, 0}, {820, 150}, Color::Rgb(0x212121, 0.85f), 60);
    // The message hangs from the tip and not from the mask, so the mask's group acts on the pill
    // alone, while the tip's group covers both.
    Text& message = AddText(tip, "Message", {0, 0}, {760, 110}, 60, Palette::White, Color::Rgb(0x212121));
    return tip.Add<HongbaoFloatTips>({.canvas = canvas,
                                      .canvasGroup = group,
                                      .txtMsg = message,
                                      .mask = mask,
                                      .canvasGroupMask = maskGroup});
}

HongBaoTimeCtrl& BuildTimeCtrl(Entity& ctrl)
{
    return ctrl.Add<HongBaoTimeCtrl>({._timeData = Game::Configs::LoadSettings<TimeData>()});
}

// Ties a builder to a resource name. The source answers that exact name with the template and any
// other path with null. The lambda owns a copy of the name and a share of the template, so both
// last as long as the source does.
template <class T>
void AddResource(const char* name, T& (*fill)(Entity&))
{
    auto made = std::make_shared<ObjectTemplate<T>>(name, fill);
    Resources::AddSource<ObjectTemplate<T>>(
        [name = std::string(name), made](const std::string& path) { return path == name ? made : nullptr; });
}

// The flag is reached through PerRun and not kept as a static of its own.
struct Registered {
    bool done = false;
};

} // namespace

void RegisterHongbaoResources()
{
    // The exchange sets the flag and returns its old value: the first call sees false and goes on,
    // a repeated call sees true and leaves. Without it, each call would add three more sources.
    if (std::exchange(PerRun<Registered>().done, true))
        return;
    // The compiler checks that a builder returns the type in angle brackets, but not that the name
    // belongs to it, so keep the three together.
    AddResource<HongbaoUIs>(HongbaoUIs::ResourceName, BuildHongbaoCanvas);
    AddResource<HongbaoFloatTips>(HongbaoFloatTips::ResourceName, BuildFloatTip);
    AddResource<HongBaoTimeCtrl>(HongBaoTimeCtrl::ResourceName, BuildTimeCtrl);
}

void BuildCashOutButton(Entity& hud)
{
    // On the right edge, below the hat shop's button and the hint, clear of the mini-video item.
    Button& button = AddButton(hud, "CashOutButton", "", {-110, -690}, {170, 170}, Look::Red);
    // With both anchors in the top right corner the position counts from there: the centre is 110
    // in from the edge, and half the width of 170 leaves a margin of 25.
    RectOf(button.GetEntity()).SetAnchors({1, 1}, {1, 1});
    AddPicture(button.face->GetEntity(), "Icon", "hongbao_envelope", {0, 14}, {96, 112})
        .Get<Image>()
        ->SetRaycastTarget(false);
    // This label is part of the HUD and not of a window made later, so it goes through
    // AddLocalizedLabel instead of AddWords.
    AddLocalizedLabel(button.face->GetEntity(), "Label", "hongbao_cash_out", {0, -52}, {150, 46}, 34,
                      Look::PaleGold, Look::DeepRed)
        .SetRaycastTarget(false);
    button.GetEntity().Add<ButtonTixian>();
}

} // namespace GameScenes
