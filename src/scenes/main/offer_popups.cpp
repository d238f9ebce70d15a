/*
 * Builds three popups: the limited offer, the free upgrade and the progress towards the next gem
 * rush and hat. All three take the same path: a panel is added and switched off, AddPopupFrame
 * supplies the common frame, the content goes onto the frame's panel, and last the popup's view is
 * added with references to the widgets it drives and the frame itself. The views therefore have to
 * come after the widgets they refer to.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/scene/entity.h"
#include "platform/regional/count_down_timer.h"
#include "scenes/main/popup_parts.h"
#include "scenes/widgets.h"
#include "ui/popups/cta_buttons_pair_view.h"
#include "ui/popups/free_upgrade_popup_view.h"
#include "ui/popups/limited_offer_popup_view.h"
#include "ui/popups/progress_popup_view.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Components::Buttons;
using namespace Game::Views::Canvas;
using namespace Game::Views::Popups;

namespace GameScenes {

namespace {

namespace Look {
constexpr Color Ink = Palette::WarmOutline;
constexpr Color TimerRed = Color::Rgb(0xE53935);
constexpr Color ActionOutline = Color::Rgb(0x145A1E);
constexpr Color Rays = Palette::Gold.WithAlpha(0.5f);
// Used for the track and passed to the view as _aheadColor, so points still ahead match the line
// they stand on.
constexpr Color Ahead = Color::Rgb(0xD7CCC8);
constexpr Color EmptyKey = Color::Rgb(0x8D6E63).WithAlpha(0.35f);
constexpr Color HatShadow = Color::Rgb(0xBCAAA4).WithAlpha(0.55f);
} // namespace Look

} // namespace

void BuildLimitedOfferPopup(Entity& popups)
{
    Entity& popup = AddPanel(popups, "LimitedOfferPopup");
    // Switched off before it has content, so the popup is never active while half built.
    popup.SetActive(false);
    BasePopupViewParts frame = AddPopupFrame(popup, "offer_title");
    Entity& panel = frame._panel;

    // The gems, and the premium hat that comes with them.
    Entity& rays = AddPicture(panel, "Rays", "hud_shine", {-150, 120}, {360, 360}, Look::Rays);
    // Later siblings draw over earlier ones, so moving the rays to the first place puts them
    // behind the panel's other children, whatever was added before them.
    rays.SetSiblingIndex(0);
    AddPicture(panel, "Gem", "icon_gem", {-290, 120}, {130, 130});
    Text& gems = AddLabel(panel, "Gems", "2,000", {-95, 120}, {260, 110}, 90, Palette::White, Look::Ink);
    // The size may shrink from 90 down to 54 so that a longer amount still fits the 260 units
    // between the gem and the plus sign.
    gems.SetBestFit(true, 54);
    AddLabel(panel, "Plus", "+", {85, 120}, {100, 120}, 84, Palette::White, Look::Ink);
    AddPicture(panel, "Hat", "popup_hat", {250, 135}, {180, 150}, Palette::Gold);
    AddInkLabel(panel, "HatLabel", "offer_hat", {250, 30}, {330, 60}, 40);

    // The time left.
    Entity& clock = AddPanel(panel, "Countdown", {0, -65}, {720, 90});
    AddPicture(clock, "Clock", "popup_clock", {-270, 0}, {80, 80});
    AddInkLabel(clock, "EndsIn", "offer_ends", {-80, 0}, {270, 70}, 48);
    Text& time = AddLabel(clock, "Time", "60:00", {175, 0}, {220, 90}, 70, Look::TimerRed, Palette::White);
    // The timer sits on the very label it is given; the popup's view receives the timer and not
    // the text.
    auto& timer = time.GetEntity().Add<Utils::CountDownTimer>({._timeText = time});

    // The purchase, the brightest thing here; the price stays empty where no store answers.
    LippedButton buy = AddLippedButton(panel, "Buy", {0, -200}, {560, 150}, Palette::Action);
    Text& buyText = AddLocalizedLabel(buy.face, "Label", "offer_buy", {-60, 0}, {300, 100}, 70,
                                      Palette::White, Look::ActionOutline);
    Text& price =
        AddLabel(buy.face, "Price", "", {150, 0}, {180, 90}, 56, Palette::White, Look::ActionOutline);
    // The component goes on the button's outer entity, while the label and the price are children
    // of its face.
    auto& buyButton = buy.entity.Add<TextButton>(
        TextButtonParts{._button = buy.button, ._text = buyText, ._rectTransform = &RectOf(buy.entity)});

    Entity& close = AddPicture(panel, "Close", "ui_close", {410, 250}, {110, 110});
    auto& closeButton = close.Add<Button>(close.Get<Image>());

    // The curve's points are pairs of time and value: it starts at 0.6, overshoots to 1.08 at 0.7
    // of the way and settles at 1.
    popup.Add<LimitedOfferPopupView>({._timer = timer,
                                      ._gemsText = gems,
                                      ._priceText = price,
                                      ._buyButton = buyButton,
                                      ._closeButton = closeButton,
                                      ._shineTransform = rays,
                                      ._showCurve = {{{0, 0.6f}, {0.7f, 1.08f}, {1, 1}}}},
                                     frame);
}

void BuildFreeUpgradePopup(Entity& popups)
{
    Entity& popup = AddPanel(popups, "FreeUpgradePopup");
    // Inactive from the start: the view hears its pair before the pair's own wiring first runs.
    popup.SetActive(false);
    BasePopupViewParts frame = AddPopupFrame(popup, "free_upgrade_title");
    Entity& panel = frame._panel;

    Entity& rays = AddPicture(panel, "Rays", "hud_shine", {0, 140}, {320, 320}, Look::Rays);
    rays.SetSiblingIndex(0);
    AddPicture(panel, "Upgrade", "icon_upgrade", {0, 140}, {150, 150});
    AddInkLabel(panel, "Text", "free_upgrade_text", {0, 20}, {820, 70}, 46);

    Entity& buttons = AddButtonColumn(panel);
    CtaButton& watch = AddWatchButton(buttons, "Claim", "free_upgrade_get", true);
    CtaButton& decline = AddDeclineButton(buttons, "Decline");
    auto& pair = buttons.Add<CtaButtonsPairView>(
        {._adType = "upgrade_dj_mfzs",
         ._ctaButton = watch,
         ._secondButton = decline,
         ._rewardedVideoTrigger = Game::Constants::RewardedVideoTrigger::FreeUpgrade});

    // The decline button is handed out twice: to the pair as its second button and here as the
    // popup's cancel button, so one tap concerns both views.
    popup.Add<FreeUpgradePopupView>(
        {._cancelButton = decline, ._ctaButtonsPair = pair, ._shineTransform = rays}, frame);
}

void BuildProgressPopup(Entity& popups)
{
    Entity& popup = AddPanel(popups, "ProgressPopup");
    popup.SetActive(false);
    BasePopupViewParts frame = AddPopupFrame(popup, "progress_title");
    Entity& panel = frame._panel;

    // The levels to the next gem rush, the chest last, on a track.
    constexpr int Points = 5;
    constexpr float Spacing = 150;
    // Centres the row on the panel: with 5 points 150 apart it is -150 * 4 * 0.5 = -300, which
    // puts the points at -300, -150, 0, 150 and 300. The track, 150 * 4 = 600 long, ends at the
    // centres of the outer two.
    const float first = -Spacing * (Points - 1) * 0.5f;
    // Added before the points so that they are drawn over it.
    AddPicture(panel, "Track", "hud_trough", {0, 150}, {Spacing * (Points - 1), 18}, Look::Ahead, 9);
    std::vector<Image*> points;
    for (int i = 0; i < Points; ++i) {
        const bool isChest = i == Points - 1;
        Entity& point = AddPicture(panel, "Point" + std::to_string(i), isChest ? "icon_chest" : "hud_disc",
                                   {first + Spacing * static_cast<float>(i), 150},
                                   isChest ? Vec2{112, 96} : Vec2{64, 64});
        // The view gets the points as a plain list, so their order here, left to right with the
        // chest last, is what tells them apart.
        points.push_back(point.Get<Image>());
    }

    // The next hat, filling up.
    Entity& hat = AddPanel(panel, "Hat", {-150, -10}, {220, 183});
    // The same picture twice, equal in place and size, with the gold one on top: wherever the fill
    // is not drawn, the pale shape shows in its stead.
    Image& shadow = *AddPicture(hat, "Shadow", "popup_hat", {}, {220, 183}, Look::HatShadow).Get<Image>();
    Image& fill = *AddPicture(hat, "Fill", "popup_hat", {}, {220, 183}, Palette::Gold).Get<Image>();
    AddInkLabel(panel, "NextHat", "progress_next_hat", {160, 40}, {360, 60}, 44);
    Text& percent = AddLabel(panel, "Percent", "0%", {160, -50}, {320, 140}, 96, Palette::Gold, Look::Ink);
    percent.SetBestFit(true, 60);

    std::vector<Image*> keys;
    // The keys land at x = -130, 0 and 130, centred under the hat and the percentage.
    for (int i = 0; i < 3; ++i)
        keys.push_back(AddPicture(panel, "Key" + std::to_string(i), "icon_key",
                                  {-130 + 130 * static_cast<float>(i), -195}, {100, 100})
                           .Get<Image>());

    // A child of the popup and not of the panel, so it is placed on its own, against the popup's
    // top edge.
    Text& continueText = AddLocalizedLabel(popup, "ContinueText", "progress_continue", {0, 0}, {800, 90}, 60,
                                           Palette::White, Palette::Outline);
    RectTransform& continueRect = RectOf(continueText.GetEntity());
    continueRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    // Set after the anchors because the position is measured from them: 1000 units below the top
    // edge.
    continueRect.SetAnchoredPosition({0, -1000});

    // A tap anywhere, over everything else.
    Entity& tap = AddPanel(popup, "Continue");
    // Stretched over the popup and added after the frame and the text, so it lies on top and takes
    // the taps first. A widget added to the popup later would cover it.
    RectOf(tap).Stretch();
    Image& catcher = tap.Add<Image>();
    // Invisible, but the image has to be there: touches are caught by a graphic, and an empty
    // panel has none.
    catcher.SetColor(Colors::Clear);
    auto& tapButton = tap.Add<Button>(&catcher);

    // The view gets the gold picture as the hat and the pale one as its shadow; swapping them
    // would still compile, as both are images.
    popup.Add<ProgressPopupView>({._progressPoints = points,
                                  ._keys = keys,
                                  ._hatImage = fill,
                                  ._hatShadow = shadow,
                                  ._percentText = percent,
                                  ._fullScreenButton = tapButton,
                                  ._continueText = continueText,
                                  ._passedColor = Palette::Action,
                                  ._currentColor = Palette::Gold,
                                  ._aheadColor = Look::Ahead,
                                  ._keyColor = Palette::White,
                                  ._emptyKeyColor = Look::EmptyKey},
                                 frame);
}

} // namespace GameScenes
