/*
 * Builds three popups around a code of digits: one that displays the code, one that presents what
 * was redeemed, and a keypad for entering a code. Each is a card from AddCardPopup filled with
 * pictures, labels and buttons, whose references then go to a view component. The first two are
 * hidden as a whole once their view is attached. The keypad differs: its view sits on an outer
 * panel that holds both the opening button and the card popup, so these two can be shown
 * separately.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/particles/canvas_particles.h"
#include "game/components/localized_text_view.h"
#include "scenes/main/popup_parts.h"
#include "scenes/main/scene_parts.h"
#include "scenes/widgets.h"
#include "ui/popups/input_code_popup_view.h"
#include "ui/popups/redeem_popup_view.h"
#include "ui/popups/succ_redeem_popup_view.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Components;
using namespace Game::Views::Canvas;

namespace GameScenes {

namespace {

constexpr Color Tile = Color::Rgb(0xFFFFFF);
constexpr Color TileOutline = Color::Rgb(0xFFB74D);
constexpr Color Title = Color::Rgb(0xFF7043);
constexpr int CodeDigits = 6;

/// Plain dark text on the cream card, in as many lines as it needs.
Text& AddTip(Entity& parent, const std::string& name, const std::string& id, Vec2 at)
{
    return AddInkLabel(parent, name, id, at, {780, 130}, 50);
}

void BuildRedeemPopup(Entity& popups)
{
    auto [popup, group, card] = AddCardPopup(popups, "RedeemPopup", {0, 80}, {940, 1020});
    // The confetti falls behind the title.
    AddPicture(card, "Shine", "hud_shine", {0, 195}, {400, 400}, Palette::Shine.WithAlpha(0.9f));
    Entity& confetti = AddPanel(card, "Confetti", {0, 195}, {10, 10});
    auto& effect = confetti.Add<CanvasParticles>();
    effect.Use("confetti");
    AddPicture(card, "Egg", "icon_egg", {0, 195}, {170, 210});
    AddLocalizedLabel(card, "Title", "redeem_title", {0, 400}, {820, 130}, 100, Title);

    Entity& code = AddPanel(card, "Code", {0, -40}, {840, 170});
    std::vector<Text*> digits;
    for (int i = 0; i < CodeDigits; ++i) {
        // Centres the row on the panel: six tiles 136 apart stand at -340, -204, -68, 68, 204 and
        // 340. Being 120 wide, they leave gaps of 16 and end at 400, within the panel's half width
        // of 420. Another CodeDigits needs a new spacing or width.
        const float x = (static_cast<float>(i) - (CodeDigits - 1) * 0.5f) * 136;
        Entity& tile =
            AddPicture(code, "Digit" + std::to_string(i), "ui_panel", {x, 0}, {120, 160}, Tile, 30);
        // The translucent rim has the tile's own size and is kept as its first child, so the digit
        // is drawn over it.
        AddPicture(tile, "Rim", "ui_panel", {}, {120, 160}, TileOutline.WithAlpha(0.35f), 30)
            .SetSiblingIndex(0);
        // The labels are collected from left to right, so an index in `digits` is the position in
        // the code.
        digits.push_back(&AddLabel(tile, "Text", RedeemPopupView::HiddenDigit, {0, -4}, {110, 150}, 110,
                                   Title, Palette::WarmOutline));
    }

    Entity& rewardTips = AddPanel(card, "RewardTips", {0, -210}, {800, 140});
    AddTip(rewardTips, "Text", "redeem_reward_tips", {});
    // Both tips stand in the same place, as do the reward and redeem buttons below. All four are
    // built active, so one of each pair has to be hidden when the popup is shown.
    Entity& redeemTips = AddPanel(card, "RedeemTips", {0, -210}, {800, 140});
    AddTip(redeemTips, "Text", "redeem_redeem_tips", {});

    Button& reward = AddButton(card, "RewardButton", "", {0, -390}, {640, 170}, Palette::Action);
    AddPicture(reward.face->GetEntity(), "Video", "icon_video", {-215, 0}, {110, 82});
    AddLocalizedLabel(reward.face->GetEntity(), "Label", "redeem_reveal", {55, 0}, {430, 110}, 72);
    Button& redeem = AddButton(card, "RedeemButton", "", {0, -390}, {640, 170}, Palette::Secondary);
    AddLocalizedLabel(redeem.face->GetEntity(), "Label", "redeem_enter", {}, {560, 110}, 76);

    Entity& byteClose = AddPicture(card, "ByteCloseButton", "ui_close", {410, 450}, {110, 110});
    // Added last, since it lifts the parts already on the card by 75 units as the card grows from
    // 1020 to 1170; the corner button thus keeps its distance from the top edge.
    Button& close = AddNoThanksButton(card, "CloseButton");

    popup.Add<RedeemPopupView>({._canvasGroup = group,
                                ._effects = {&effect},
                                ._txtNums = digits,
                                ._btnRedeem = redeem,
                                ._btnReward = reward,
                                ._btnClose = close,
                                ._btnByteClose = byteClose.Add<Button>(),
                                ._redeemTips = redeemTips,
                                ._rewardTips = rewardTips});
    popup.SetActive(false);
}

void BuildSuccRedeemPopup(Entity& popups)
{
    auto [popup, group, card] = AddCardPopup(popups, "SuccRedeemPopup", {0, 80}, {900, 900});
    AddPicture(card, "Shine", "hud_shine", {0, 70}, {480, 480}, Palette::Shine.WithAlpha(0.9f));
    Entity& confetti = AddPanel(card, "Confetti", {0, 70}, {10, 10});
    confetti.Add<CanvasParticles>().Use("confetti");
    AddLocalizedLabel(card, "Title", "succ_title", {0, 330}, {800, 130}, 100, Title);
    Entity& icon = AddPicture(card, "Icon", "icon_egg", {0, 70}, {230, 280});
    // The view receives this image, and a picture of other proportions is fitted into the 230 x
    // 280 area without being distorted.
    icon.Get<Image>()->SetPreserveAspect(true);
    Text& name = AddLabel(card, "Name", "", {0, -170}, {760, 110}, 80, Palette::Gold, Palette::WarmOutline);
    // The name comes from no localization id, so it is a plain label and needs its own shrinking,
    // here to half the font size.
    name.SetBestFit(true, 40);
    Button& button = AddButton(card, "ClaimButton", "", {0, -330}, {560, 160}, Palette::Action);
    AddLocalizedLabel(button.face->GetEntity(), "Label", "succ_ok", {}, {480, 110}, 80);
    popup.Add<SuccRedeemPopupView>(
        {._canvasGroup = group, ._img = *icon.Get<Image>(), ._btn = button, ._name = name});
    popup.SetActive(false);
}

} // namespace

void BuildRedeemPopups(Entity& popups)
{
    BuildRedeemPopup(popups);
    BuildSuccRedeemPopup(popups);
}

// The view component sits on `view`, outside the card popup, so the canvas group handed to it
// covers the keypad and its backdrop but not the opening button.
void BuildInputCodePopup(Entity& hud)
{
    Entity& view = AddPanel(hud, "InputCodePopup");
    RectOf(view).Stretch();

    // Before a run, on the left edge under the cog: an egg that opens the keypad.
    Button& open = AddButton(view, "InputCodeButton", "", {110, 240}, {150, 150}, Palette::Gold);
    // The position now counts from the middle of the left edge: 110 units in and 240 up, whatever
    // the width of the screen.
    RectOf(open.GetEntity()).SetAnchors({0, 0.5f}, {0, 0.5f});
    AddPicture(open.face->GetEntity(), "Icon", "icon_egg", {0, 12}, {84, 104});
    Text& openLabel =
        AddLocalizedLabel(open.face->GetEntity(), "Label", "keypad_open", {0, -52}, {140, 50}, 40);
    // Replaces the limit of 20 that AddLocalizedLabel set, half of 40, with a slightly larger one.
    openLabel.SetBestFit(true, 22);

    auto [content, group, card] = AddCardPopup(view, "Content", {0, 40}, {900, 1260});
    AddLocalizedLabel(card, "Title", "keypad_title", {0, 530}, {800, 120}, 92, Title);
    Entity& field = AddPicture(card, "Field", "ui_panel", {0, 380}, {700, 150}, Tile, 36);
    Text& input = AddLabel(field, "Input", "", {}, {660, 130}, 100, Title, Palette::WarmOutline);

    Entity& numbers = AddPanel(card, "Numbers", {0, -60}, {720, 640});
    for (int digit = 0; digit <= 9; ++digit) {
        // 1 to 9 in three rows from the top, 0 in the middle of the fourth.
        const int cell = digit == 0 ? 10 : digit - 1;
        // Column and row come from the cell: 5 is cell 4 and lands at (0, 80), 9 is cell 8 at
        // (230, -80), and 0 is cell 10 at (0, -240).
        const Vec2 at{(static_cast<float>(cell % 3) - 1) * 230, 240 - static_cast<float>(cell / 3) * 160};
        // Each key is named and labelled with its digit, and the keys are added from 0 to 9, so
        // their order under `numbers` matches their digits.
        AddButton(numbers, std::to_string(digit), std::to_string(digit), at, {200, 140}, Palette::Secondary,
                  84);
    }
    // Stands on the card and not under `numbers`, which holds just the digit keys. It still fills
    // the free cell left of 0: that row is at -60 - 240 = -300 on the card, and the first column
    // at -230.
    Button& clear = AddButton(card, "ClearButton", "", {-230, -300}, {200, 140}, Palette::Dimmed);
    AddLocalizedLabel(clear.face->GetEntity(), "Label", "keypad_clear", {}, {180, 90}, 52);
    Button& redeem = AddButton(card, "RedeemButton", "", {0, -500}, {600, 160}, Palette::Action);
    AddLocalizedLabel(redeem.face->GetEntity(), "Label", "keypad_redeem", {}, {520, 110}, 80);
    Entity& close = AddPicture(card, "CloseButton", "ui_close", {390, 570}, {110, 110});

    view.Add<InputCodePopupView>({._canvasGroup = group,
                                  ._numbers = numbers,
                                  ._btnPopup = open,
                                  ._btnClose = close.Add<Button>(),
                                  ._btnRedeem = redeem,
                                  ._btnInput = clear,
                                  ._inputField = input,
                                  ._popupContent = content});
    // The keypad and the whole view are switched off separately, so activating the view brings up
    // the opening button alone and the keypad waits to be activated itself.
    content.SetActive(false);
    view.SetActive(false);
}

} // namespace GameScenes
