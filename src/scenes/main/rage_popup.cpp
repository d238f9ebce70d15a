/*
 * Builds the rage offer as a card popup: title, shine and icon, a text, a button with a video
 * icon, and two ways to close it. The parts go on the card, and RagePopupView on the popup
 * receives the group and the three buttons before the popup is hidden.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "game/components/localized_text_view.h"
#include "scenes/main/popup_parts.h"
#include "scenes/main/scene_parts.h"
#include "scenes/widgets.h"
#include "ui/popups/rage_popup_view.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Components;
using namespace Game::Views::Canvas;

namespace GameScenes {

Entity& BuildRagePopup(Entity& popups)
{
    auto [popup, group, card] = AddCardPopup(popups, "RagePopup", {0, 60}, {900, 1000});
    AddLocalizedLabel(card, "Title", "rage_title", {0, 390}, {800, 140}, 120, Palette::Rage);
    AddPicture(card, "Shine", "hud_shine", {0, 130}, {440, 440}, Palette::Shine.WithAlpha(0.9f));
    AddPicture(card, "Icon", "icon_rage", {0, 130}, {240, 280});
    AddInkLabel(card, "Text", "rage_text", {0, -130}, {760, 150}, 54);

    Button& rage = AddButton(card, "RageButton", "", {0, -340}, {640, 190}, Palette::Action);
    AddPicture(rage.face->GetEntity(), "Video", "icon_video", {-210, 0}, {110, 82});
    AddLocalizedLabel(rage.face->GetEntity(), "Label", "rage_get", {60, 0}, {420, 120}, 84);

    Entity& byteClose = AddPicture(card, "ByteCloseButton", "ui_close", {400, 450}, {110, 110});
    // This comes after the other parts because it grows the card from 1000 to 1150 units and lifts
    // what is already there by 75; a part added later would miss that shift.
    Button& close = AddNoThanksButton(card, "CloseButton");

    popup.Add<RagePopupView>({._canvasGroup = group,
                              ._rageButton = rage,
                              ._byteCloseButton = byteClose.Add<Button>(),
                              ._closeButton = close});
    popup.SetActive(false);
    return popup;
}

} // namespace GameScenes
