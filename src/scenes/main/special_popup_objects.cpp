/*
 * Builds the popups that are laid out as a single card, from the guide and the offers to the
 * consent question. Every builder follows the same steps: take a frame from AddCardPopup, switch
 * its root off, fill the card from top to bottom, and attach the view to the root with references
 * to the finished parts. The two public functions at the end call the builders, and the order of
 * those calls decides which popup lies over which. Where a view has to change texts later, it also
 * receives the localized table.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/storage/resources.h"
#include "game/components/localized_text_view.h"
#include "scenes/main/popup_parts.h"
#include "scenes/main/scene_parts.h"
#include "scenes/widgets.h"
#include "sdk/douyin_manager.h"
#include "ui/popups/character_popup_view.h"
#include "ui/popups/exit_popup_view.h"
#include "ui/popups/gdpr_popup_view.h"
#include "ui/popups/guide_popup_view.h"
#include "ui/popups/rate_us_popup_view.h"
#include "ui/popups/respawn_popup_view.h"
#include "ui/popups/reward_popup_view.h"
#include "ui/popups/share_popup_view.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Components;
using namespace Game::Components::Buttons;
using namespace Game::Views::Canvas;

namespace GameScenes {

namespace {

namespace Look {
constexpr Color Title = Palette::Secondary;
} // namespace Look

/// Dark ink on the card, wrapped over its lines.
Text& AddCardText(Entity& parent, const std::string& name, const std::string& id, Vec2 at, Vec2 size,
                  float fontSize)
{
    Text& text = AddInkLabel(parent, name, id, at, size, fontSize);
    text.SetWrap(true);
    return text;
}

// Loads the sprites in the order of the names and keeps that order, which matters where a view
// pairs the list with another one.
std::vector<std::shared_ptr<Sprite>> Sprites(std::initializer_list<const char*> names)
{
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const char* name : names)
        sprites.push_back(Resources::Load<Sprite>(name));
    return sprites;
}

// The card stacks without overlap: the picture ends at -80, the description runs from -95 to -245,
// the tips from -254 to -330, and the reward button starts at -350.
void BuildCharacterPopup(Entity& popups)
{
    CardPopup frame = AddCardPopup(popups, "CharacterPopup", {0, 110}, {900, 1180});
    // Inactive from the start: the view\'s wiring comes before its parts first run.
    frame.popup.SetActive(false);
    Entity& card = frame.card;
    Text& name = AddLocalizedLabel(card, "Name", "character_titan", {0, 475}, {780, 130}, 104, Look::Title);
    AddPicture(card, "Shine", "hud_shine", {0, 160}, {560, 560}, Palette::Shine.WithAlpha(0.9f));
    // The first sprite belongs to the name, picture and description that the card is built with,
    // so the card is consistent before the view changes anything.
    const auto pictures = Sprites({"character_titan", "character_ram", "character_hunter"});
    Entity& picture = AddPicture(card, "Picture", "character_titan", {0, 160}, {480, 480});
    Image& skin = *picture.Get<Image>();
    skin.SetPreserveAspect(true);
    Text& desc = AddCardText(card, "Desc", "character_titan_desc", {0, -170}, {780, 150}, 54);

    Entity& tips = AddPicture(card, "Tips", "ui_pill", {0, -292}, {560, 76}, Palette::Shine, 36);
    AddInkLabel(tips, "Label", "character_tips", {}, {500, 60}, 42);

    Button& reward = AddButton(card, "RewardButton", "", {0, -445}, {640, 190}, Palette::Action);
    // Handed to the view as an entity of its own, so the mark can be hidden without touching the
    // button or its label.
    Entity& video = AddPicture(reward.face->GetEntity(), "Video", "icon_video", {-210, 0}, {110, 82});
    // Centred, so that a free offer, without the video mark, is balanced too.
    AddLocalizedLabel(reward.face->GetEntity(), "Label", "character_take", {0, 0}, {380, 120}, 84);

    // A second way to close, beside the "no thanks" button. It is a bare picture until the wiring
    // below adds a Button to it. Centred at (400, 540), it reaches 5 past the corner of a card
    // that ends at (450, 590).
    Entity& byteClose = AddPicture(card, "ByteCloseButton", "ui_close", {400, 540}, {110, 110});
    Button& close = AddNoThanksButton(card, "CloseButton");

    frame.popup.Add<CharacterPopupView>({._txtName = name,
                                         ._txtDesc = desc,
                                         ._canvasGroup = frame.group,
                                         ._rewardButton = reward,
                                         ._byteCloseButton = byteClose.Add<Button>(),
                                         ._closeButton = close,
                                         ._imgVideo = video,
                                         ._objTips = tips,
                                         ._spSkins = pictures,
                                         ._imgSkin = skin,
                                         ._texts = LocalizedTexts()});
}

// One card serves all the guide's pages: the view gets a single picture and a single text, with
// the sprites and text ids to put into them.
void BuildGuidePopup(Entity& popups)
{
    CardPopup frame = AddCardPopup(popups, "GuidePopup", {0, 80}, {900, 1100});
    // Inactive from the start: the view\'s wiring comes before its parts first run.
    frame.popup.SetActive(false);
    Entity& card = frame.card;
    AddLocalizedLabel(card, "Title", "guide_title", {0, 450}, {760, 130}, 100, Palette::Rage);
    // Must match `_guideTextIds` below in length and order, gems first and obstacles second. A new
    // page needs an entry in both lists, and the first entry is also what the card is built with.
    const auto pictures = Sprites({"guide_gems", "guide_obstacles"});
    Entity& picture = AddPicture(card, "Picture", "guide_gems", {0, 85}, {760, 570});
    Image& guide = *picture.Get<Image>();
    guide.SetPreserveAspect(true);
    Text& text = AddCardText(card, "Text", "guide_gems", {0, -280}, {800, 130}, 56);
    Button& next = AddButton(card, "ContinueButton", "", {0, -440}, {560, 160}, Palette::Action);
    AddLocalizedLabel(next.face->GetEntity(), "Label", "guide_continue", {}, {480, 110}, 76);

    frame.popup.Add<GuidePopupView>({._canvasGroup = frame.group,
                                     ._continueButton = next,
                                     ._imgGuide = guide,
                                     ._spGuide = pictures,
                                     ._txtGuide = text,
                                     ._guideTextIds = {"guide_gems", "guide_obstacles"},
                                     ._texts = LocalizedTexts()});
}

void BuildRespawnPopup(Entity& popups)
{
    CardPopup frame = AddCardPopup(popups, "RespawnPopup", {0, 80}, {860, 700});
    // Inactive from the start: the view\'s wiring comes before its parts first run.
    frame.popup.SetActive(false);
    Entity& card = frame.card;
    AddLocalizedLabel(card, "Title", "respawn_title", {0, 240}, {760, 120}, 96, Look::Title);
    AddPicture(card, "Heart", "popup_heart", {0, 70}, {190, 190}, Color::Rgb(0xEF3B4C));
    AddCardText(card, "Text", "respawn_text", {0, -80}, {760, 110}, 54);
    Button& respawn = AddButton(card, "RespawnButton", "", {0, -245}, {600, 160}, Palette::Action);
    AddPicture(respawn.face->GetEntity(), "Video", "icon_video", {-195, 0}, {100, 75});
    // The label is moved right to balance the video mark: the mark begins at -245 and the label's
    // box ends at 240, so the two together are centred. The mark is not passed to the view, unlike
    // that of the character offer.
    AddLocalizedLabel(respawn.face->GetEntity(), "Label", "Revive", {50, 0}, {380, 110}, 76);
    Button& close = AddNoThanksButton(card, "CloseButton");

    frame.popup.Add<RespawnPopupView>(
        {._canvasGroup = frame.group, ._respawnButton = respawn, ._closeButton = close});
}

void BuildExitPopup(Entity& popups)
{
    CardPopup frame = AddCardPopup(popups, "ExitPopup", {0, 80}, {860, 820});
    // Inactive from the start: the view\'s wiring comes before its parts first run.
    frame.popup.SetActive(false);
    Entity& card = frame.card;
    // Narrower than the 760 of the other titles, to leave room for the cross: the title's box ends
    // at 320 and the cross begins at 345, while their heights overlap.
    AddLocalizedLabel(card, "Title", "exit_title", {0, 300}, {640, 120}, 92, Look::Title);
    AddPicture(card, "Emoji", "popup_emoji_sad", {0, 155}, {150, 150});
    AddCardText(card, "Text", "exit_text", {0, 30}, {760, 90}, 54);
    // Playing on is the bright choice; leaving is the plain one below it.
    Button& cancel = AddButton(card, "CancelButton", "", {0, -110}, {600, 150}, Palette::Action);
    AddLocalizedLabel(cancel.face->GetEntity(), "Label", "exit_cancel", {}, {520, 100}, 70);
    Button& sure = AddButton(card, "SureButton", "", {0, -265}, {420, 110}, Palette::Dimmed);
    AddLocalizedLabel(sure.face->GetEntity(), "Label", "exit_sure", {}, {360, 80}, 56);
    // Reaches 25 past the card's right and upper edges, which are at 430 and 410.
    Entity& close = AddPicture(card, "CloseButton", "ui_close", {400, 380}, {110, 110});

    frame.popup.Add<ExitPopupView>({._canvasGroup = frame.group,
                                    ._sureButton = sure,
                                    ._cancelButton = cancel,
                                    ._closeButton = close.Add<Button>()});
}

// One card for two kinds of reward, a hat or gems. Claim is the one button on it, so there is no
// separate way to decline.
void BuildRewardPopup(Entity& popups)
{
    CardPopup frame = AddCardPopup(popups, "RewardPopup", {0, 80}, {860, 900});
    // Inactive from the start: the view\'s wiring comes before its parts first run.
    frame.popup.SetActive(false);
    Entity& card = frame.card;
    // What the reward is for: the view writes it, in the player's language.
    Text& reward =
        AddLabel(card, "Title", SceneText(RewardPopupView::ShareText), {0, 330}, {760, 150}, 76, Look::Title);
    // A long text first wraps and can then shrink from 76 down to 42, so the same box of 760 by
    // 150 serves texts of different lengths.
    reward.SetBestFit(true, 42);
    reward.SetWrap(true);
    AddPicture(card, "Shine", "hud_shine", {0, 30}, {400, 400}, Palette::Shine.WithAlpha(0.9f));
    // The hat and the gem group share the middle of the card and are both left active here. The
    // view receives both and decides which one shows.
    Entity& skin = AddPicture(card, "Skin", "popup_hat", {0, 30}, {300, 300});
    Entity& diamond = AddPanel(card, "Diamond", {0, 20}, {440, 370});
    AddPicture(diamond, "Gem", "icon_gem", {0, 50}, {230, 230});
    // A sample amount, which the view can replace through `_txtDiamond`.
    Text& amount = AddLabel(diamond, "Amount", "+200", {0, -125}, {400, 120}, 100, Palette::White);
    Button& claim = AddButton(card, "ClaimButton", "", {0, -300}, {560, 160}, Palette::Action);
    AddLocalizedLabel(claim.face->GetEntity(), "Label", "reward_claim", {}, {480, 110}, 80);

    frame.popup.Add<RewardPopupView>({._skin = skin,
                                      ._diamond = diamond,
                                      ._txtDiamond = amount,
                                      ._txtReward = reward,
                                      ._btn = claim,
                                      ._texts = LocalizedTexts()});
}

// Sharing can be started from two places, the preview and the button below it, and the view
// receives them as two separate buttons.
void BuildSharePopup(Entity& popups)
{
    CardPopup frame = AddCardPopup(popups, "SharePopup", {0, 110}, {860, 1040});
    // Inactive from the start: the view\'s wiring comes before its parts first run.
    frame.popup.SetActive(false);
    Entity& card = frame.card;
    AddLocalizedLabel(card, "Title", "share_title", {0, 410}, {760, 130}, 92, Look::Title);
    // The recorded run, as the host would play it back.
    Entity& preview = AddPicture(card, "Preview", "ui_panel", {0, 110}, {620, 420}, Palette::Outline, 40);
    AddPicture(preview, "Mob", "popup_mob", {-150, -20}, {220, 300});
    AddPicture(preview, "Play", "icon_video", {110, 0}, {180, 135});
    AddCardText(card, "Text", "share_text", {0, -170}, {760, 120}, 52);
    Button& share = AddButton(card, "ShareButton", "", {0, -360}, {560, 160}, Palette::Action);
    AddLocalizedLabel(share.face->GetEntity(), "Label", "share_button", {}, {480, 110}, 80);
    Button& close = AddNoThanksButton(card, "CloseButton");

    // The preview turns into a button here, as a whole, so its rectangle of 620 by 420 is the
    // touch area.
    frame.popup.Add<SharePopupView>(
        {._shareBtn1 = preview.Add<Button>(), ._shareBtn2 = share, ._closeBtn = close});
}

// The card has no cross and no "no thanks" button: apart from the check box and the policy link,
// Play is the one button to press.
void BuildGdprPopup(Entity& popups)
{
    CardPopup frame = AddCardPopup(popups, "GdprPopup", {0, 60}, {880, 1040});
    // Inactive from the start: the view\'s wiring comes before its parts first run.
    frame.popup.SetActive(false);
    Entity& card = frame.card;
    AddLocalizedLabel(card, "Title", "gdpr_title", {0, 410}, {760, 130}, 92, Look::Title);
    AddPicture(card, "Icon", "icon_lock", {0, 235}, {160, 160}, Palette::Secondary);
    AddCardText(card, "Text", "gdpr_text", {0, 40}, {780, 180}, 50);

    // The box and its words, as one row.
    Button& box = AddButton(card, "CheckBox", "", {-330, -130}, {110, 110}, Palette::Secondary);
    // Both marks lie at the centre of the box and start active, with the tick over the white
    // square. The view gets the two and sets which one is seen.
    Entity& unchecked =
        AddPicture(box.face->GetEntity(), "Unchecked", "ui_panel", {}, {70, 70}, Palette::White, 16);
    Entity& checked =
        AddPicture(box.face->GetEntity(), "Checked", "icon_check", {}, {80, 80}, Palette::Action);
    // Left-aligned, so that the words start next to the box: the box ends at -275 and the text
    // begins at 70 - 310 = -240.
    Text& agree = AddCardText(card, "Agree", "gdpr_agree", {70, -125}, {620, 100}, 46);
    agree.SetAlignment(TextAnchor::MiddleLeft);

    Button& policy = AddButton(card, "PolicyButton", "", {0, -255}, {560, 90}, Palette::Secondary);
    AddLocalizedLabel(policy.face->GetEntity(), "Label", "gdpr_policy", {}, {500, 64}, 42);

    Button& play = AddButton(card, "PlayButton", "", {0, -405}, {560, 160}, Palette::Action);
    Text& playText = AddLocalizedLabel(play.face->GetEntity(), "Label", "gdpr_play", {}, {480, 110}, 80);
    // CtaButton needs a spinner and a video icon, and this button has neither, so one empty panel
    // fills both roles. It is switched off before it gets its Image, because an image without a
    // sprite would show as a plain block. Activating it for either role would show it for both.
    Entity& noIcon = AddPanel(play.face->GetEntity(), "NoIcon");
    noIcon.SetActive(false);
    // Sits on the same entity as the plain Button and wraps it. The view takes this wrapper, which
    // holds the normal and the dimmed colour, instead of the Button itself.
    auto& cta = play.GetEntity().Add<CtaButton>(
        CtaButtonParts{._spinnerTransform = noIcon,
                       ._videoIcon = noIcon.Add<Image>(),
                       ._image = *play.face->GetEntity().Get<Image>(),
                       ._normalColor = Palette::Action,
                       ._disabledColor = Palette::Dimmed},
        TextButtonParts{._button = play, ._text = playText, ._rectTransform = &RectOf(play.GetEntity())});

    frame.popup.Add<GdprPopupView>({._checkBoxButton = box,
                                    ._policyButton = policy,
                                    ._playButton = cta,
                                    ._checkBoxChecked = checked,
                                    ._checkBoxUnchecked = unchecked});
}

// Both buttons lead out of the card: rating is the bright one, and the plain one below puts it
// off.
void BuildRateUsPopup(Entity& popups)
{
    CardPopup frame = AddCardPopup(popups, "RateUsPopup", {0, 80}, {860, 860});
    // Inactive from the start: the view\'s wiring comes before its parts first run.
    frame.popup.SetActive(false);
    Entity& card = frame.card;
    AddLocalizedLabel(card, "Title", "rate_title", {0, 320}, {760, 130}, 92, Look::Title);
    Entity& stars = AddPanel(card, "Stars", {0, 150}, {700, 150});
    // Centres the five stars at -270, -135, 0, 135 and 270. At 120 wide they leave gaps of 15.
    // They are decoration: the view does not receive them.
    for (int i = 0; i < 5; ++i)
        AddPicture(stars, fmt::format("Star{}", i), "icon_star", {(static_cast<float>(i) - 2) * 135, 0},
                   {120, 120});
    AddCardText(card, "Text", "rate_text", {0, -5}, {760, 120}, 52);
    Button& rate = AddButton(card, "RateButton", "", {0, -185}, {560, 160}, Palette::Action);
    AddLocalizedLabel(rate.face->GetEntity(), "Label", "rate_button", {}, {480, 110}, 80);
    Button& later = AddButton(card, "CloseButton", "", {0, -330}, {420, 110}, Palette::Dimmed);
    AddLocalizedLabel(later.face->GetEntity(), "Label", "rate_later", {}, {360, 80}, 56);

    // The card and the blackout are passed separately, so the card can move or scale without the
    // dimming. The blackout is the Image on the popup's root, which AddCardPopup has to provide.
    frame.popup.Add<RateUsPopupView>({._popupTransform = card,
                                      ._blackoutImage = *frame.popup.Get<Image>(),
                                      ._rateButton = rate,
                                      ._closeButton = later});
}

} // namespace

// The adapter is an entity of its own, not a child of `popups`, and is made before the popups that
// ask it. The check on the instance keeps a repeated call from adding a second one.
void BuildPlatformPopups(Entity& popups)
{
    // The short-video host's adapter, which the popups ask; the first scene makes it.
    if (!DouyinManager::Instance())
        Entity::Create("DouyinManager").Add<DouyinManager>();
    BuildRewardPopup(popups);
    BuildSharePopup(popups);
    BuildRateUsPopup(popups);
    // Over the others: consent comes before anything else.
    BuildGdprPopup(popups);
}

// Later children lie over earlier ones, so the order here is the order of the layers: the guide at
// the bottom, then the character offer, then the respawn offer. A new popup belongs before the
// exit question.
void BuildSpecialPopups(Entity& popups)
{
    BuildGuidePopup(popups);
    BuildCharacterPopup(popups);
    BuildRespawnPopup(popups);
    // Last, so that the question at the back key stands over every other popup.
    BuildExitPopup(popups);
}

} // namespace GameScenes
