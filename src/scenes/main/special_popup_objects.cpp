#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/storage/resources.h"
#include "game/components/localized_text_view.h"
#include "scenes/main/popup_parts.h"
#include "scenes/main/scene_parts.h"
#include "scenes/widgets.h"
#include "ui/popups/character_popup_view.h"
#include "ui/popups/exit_popup_view.h"
#include "ui/popups/guide_popup_view.h"
#include "ui/popups/respawn_popup_view.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Components;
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

std::vector<std::shared_ptr<Sprite>> Sprites(std::initializer_list<const char*> names)
{
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const char* name : names)
        sprites.push_back(Resources::Load<Sprite>(name));
    return sprites;
}

void BuildCharacterPopup(Entity& popups)
{
    CardPopup frame = AddCardPopup(popups, "CharacterPopup", {0, 110}, {900, 1180});
    // Inactive from the start: the view\'s wiring comes before its parts first run.
    frame.popup.SetActive(false);
    Entity& card = frame.card;
    Text& name = AddLocalizedLabel(card, "Name", "character_titan", {0, 475}, {780, 130}, 104, Look::Title);
    AddPicture(card, "Shine", "hud_shine", {0, 160}, {560, 560}, Palette::Shine.WithAlpha(0.9f));
    const auto pictures = Sprites({"character_titan", "character_ram", "character_hunter"});
    Entity& picture = AddPicture(card, "Picture", "character_titan", {0, 160}, {480, 480});
    Image& skin = *picture.Get<Image>();
    skin.SetPreserveAspect(true);
    Text& desc = AddCardText(card, "Desc", "character_titan_desc", {0, -170}, {780, 150}, 54);

    Entity& tips = AddPicture(card, "Tips", "ui_pill", {0, -292}, {560, 76}, Palette::Shine, 36);
    AddInkLabel(tips, "Label", "character_tips", {}, {500, 60}, 42);

    Button& reward = AddButton(card, "RewardButton", "", {0, -445}, {640, 190}, Palette::Action);
    Entity& video = AddPicture(reward.face->GetEntity(), "Video", "icon_video", {-210, 0}, {110, 82});
    // Centred, so that a free offer, without the video mark, is balanced too.
    AddLocalizedLabel(reward.face->GetEntity(), "Label", "character_take", {0, 0}, {380, 120}, 84);

    Button& close = AddNoThanksButton(frame.popup, "CloseButton", {0, -650});
    Entity& byteClose = AddPicture(card, "ByteCloseButton", "ui_close", {400, 540}, {110, 110});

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

void BuildGuidePopup(Entity& popups)
{
    CardPopup frame = AddCardPopup(popups, "GuidePopup", {0, 80}, {900, 1100});
    // Inactive from the start: the view\'s wiring comes before its parts first run.
    frame.popup.SetActive(false);
    Entity& card = frame.card;
    AddLocalizedLabel(card, "Title", "guide_title", {0, 450}, {760, 130}, 100, Palette::Rage);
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
    CardPopup frame = AddCardPopup(popups, "RespawnPopup", {0, 80}, {860, 820});
    // Inactive from the start: the view\'s wiring comes before its parts first run.
    frame.popup.SetActive(false);
    Entity& card = frame.card;
    AddLocalizedLabel(card, "Title", "respawn_title", {0, 300}, {760, 120}, 96, Look::Title);
    AddPicture(card, "Heart", "popup_heart", {0, 130}, {190, 190}, Color::Rgb(0xEF3B4C));
    AddCardText(card, "Text", "respawn_text", {0, -20}, {760, 110}, 54);
    Button& respawn = AddButton(card, "RespawnButton", "", {0, -185}, {600, 160}, Palette::Action);
    AddPicture(respawn.face->GetEntity(), "Video", "icon_video", {-195, 0}, {100, 75});
    AddLocalizedLabel(respawn.face->GetEntity(), "Label", "Revive", {50, 0}, {380, 110}, 76);
    Button& close = AddNoThanksButton(frame.popup, "CloseButton", {0, -470});

    frame.popup.Add<RespawnPopupView>(
        {._canvasGroup = frame.group, ._respawnButton = respawn, ._closeButton = close});
}

void BuildExitPopup(Entity& popups)
{
    CardPopup frame = AddCardPopup(popups, "ExitPopup", {0, 80}, {860, 820});
    // Inactive from the start: the view\'s wiring comes before its parts first run.
    frame.popup.SetActive(false);
    Entity& card = frame.card;
    AddLocalizedLabel(card, "Title", "exit_title", {0, 300}, {640, 120}, 92, Look::Title);
    AddPicture(card, "Emoji", "popup_emoji_sad", {0, 155}, {150, 150});
    AddCardText(card, "Text", "exit_text", {0, 30}, {760, 90}, 54);
    // Playing on is the bright choice; leaving is the plain one below it.
    Button& cancel = AddButton(card, "CancelButton", "", {0, -110}, {600, 150}, Palette::Action);
    AddLocalizedLabel(cancel.face->GetEntity(), "Label", "exit_cancel", {}, {520, 100}, 70);
    Button& sure = AddButton(card, "SureButton", "", {0, -265}, {420, 110}, Palette::Dimmed);
    AddLocalizedLabel(sure.face->GetEntity(), "Label", "exit_sure", {}, {360, 80}, 56);
    Entity& close = AddPicture(card, "CloseButton", "ui_close", {400, 380}, {110, 110});

    frame.popup.Add<ExitPopupView>({._canvasGroup = frame.group,
                                    ._sureButton = sure,
                                    ._cancelButton = cancel,
                                    ._closeButton = close.Add<Button>()});
}

} // namespace

void BuildSpecialPopups(Entity& popups)
{
    BuildGuidePopup(popups);
    BuildCharacterPopup(popups);
    BuildRespawnPopup(popups);
    // Last, so that the question at the back key stands over every other popup.
    BuildExitPopup(popups);
}

} // namespace GameScenes
