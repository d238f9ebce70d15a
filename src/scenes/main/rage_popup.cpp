#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "game/components/localized_text_view.h"
#include "scenes/main/scene_parts.h"
#include "scenes/widgets.h"
#include "ui/popups/rage_popup_view.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Components;
using namespace Game::Views::Canvas;

namespace GameScenes {

namespace {

Text& AddText(Entity& parent, const std::string& name, const std::string& id, Vec2 at, Vec2 size,
              float fontSize, Color color = Palette::White)
{
    Text& label = AddLabel(parent, name, SceneText(id), at, size, fontSize, color);
    label.SetBestFit(true, fontSize * 0.6f);
    label.GetEntity().Add<LocalizedTextView>(id);
    return label;
}

} // namespace

Entity& BuildRagePopup(Entity& popups)
{
    Entity& popup = AddPanel(popups, "RagePopup");
    RectOf(popup).Stretch();
    popup.Add<Image>().SetColor(Colors::Black.WithAlpha(0.6f));
    auto& group = popup.Add<CanvasGroup>();

    Entity& card = AddPicture(popup, "Card", "ui_panel", {0, 60}, {900, 1000}, Color::Rgb(0xFFF3E0), 60);
    AddText(card, "Title", "rage_title", {0, 390}, {800, 140}, 120, Palette::Rage);
    AddPicture(card, "Shine", "hud_shine", {0, 130}, {440, 440}, Palette::Shine.WithAlpha(0.9f));
    AddPicture(card, "Icon", "icon_rage", {0, 130}, {240, 280});
    Text& text = AddText(card, "Text", "rage_text", {0, -130}, {760, 150}, 54, Palette::WarmOutline);
    text.SetOutline(Palette::WarmOutline, 0);

    Button& rage = AddButton(card, "RageButton", "", {0, -340}, {640, 190}, Palette::Action);
    AddPicture(rage.face->GetEntity(), "Video", "icon_video", {-210, 0}, {110, 82});
    AddText(rage.face->GetEntity(), "Label", "rage_get", {60, 0}, {420, 120}, 84);

    Button& close = AddButton(popup, "CloseButton", "", {0, -580}, {420, 120}, Palette::Dimmed);
    Text& decline = AddLabel(close.face->GetEntity(), "Label", SceneText("NoThanks"), {}, {360, 90}, 56);
    decline.SetBestFit(true, 34);
    decline.GetEntity().Add<LocalizedTextView>("NoThanks", true);
    Entity& byteClose = AddPicture(card, "ByteCloseButton", "ui_close", {400, 450}, {110, 110});

    popup.Add<RagePopupView>({._canvasGroup = group,
                              ._rageButton = rage,
                              ._byteCloseButton = byteClose.Add<Button>(),
                              ._closeButton = close});
    popup.SetActive(false);
    return popup;
}

} // namespace GameScenes
