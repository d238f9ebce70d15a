/*
 * Composes the interface's widgets from one another: a picture is a panel with an image, a bar is
 * two pictures and a slider, a button is two pictures and perhaps a label. Each function adds its
 * entities under the given parent and returns the part a caller goes on to set up.
 */
#include "scenes/widgets.h"

#include "engine/canvas/font.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/storage/resources.h"

using namespace Engine;
using namespace Engine::Ui;

namespace GameScenes {

Entity& AddPanel(Entity& parent, const std::string& name, Vec2 at, Vec2 size)
{
    Entity& panel = parent.AddChild(name);
    RectTransform& rect = RectOf(panel);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return panel;
}

Entity& AddPicture(Entity& parent, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size,
                   Color tint, float border)
{
    Entity& panel = AddPanel(parent, name, at, size);
    Image& image = panel.Add<Image>(Resources::Load<Sprite>(sprite));
    // Without a border the image keeps its default type and the sprite is left as loaded.
    if (border > 0) {
        image.GetSprite()->border = {border, border, border, border};
        image.SetType(Image::Type::Sliced);
    }
    image.SetColor(tint);
    return panel;
}

Slider& AddBar(Entity& parent, const std::string& name, Vec2 at, Vec2 size, Color fill)
{
    Entity& bar = AddPicture(parent, name, "hud_trough", at, size, Palette::White, 28);
    Entity& face = AddPicture(bar, "Fill", "hud_fill", {}, {}, fill, 26);
    // The fill takes its rectangle from the trough, 8 pixels in from each side, so the empty
    // position and size passed above do not matter.
    RectOf(face).Stretch({8, 8}, {8, 8});
    Slider& slider = bar.Add<Slider>();
    slider.fillRect = &RectOf(face);
    slider.isDraggable = false;
    return slider;
}

Text& AddLabel(Entity& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
               float fontSize, Color color, Color outline)
{
    Entity& panel = AddPanel(parent, name, at, size);
    Text& label = panel.Add<Text>(text, Font::Heading());
    label.SetFontSize(fontSize);
    label.SetColor(color);
    // The outline grows with the text: size 72 gets 5.76.
    label.SetOutline(outline, fontSize * 0.08f);
    return label;
}

Button& AddButton(Entity& parent, const std::string& name, const std::string& label, Vec2 at, Vec2 size,
                  Color color, float fontSize)
{
    constexpr float Lip = 14;
    // The alpha is set again after darkening, so the base is exactly as opaque as the face.
    Entity& base = AddPicture(parent, name, "button_base", at, size, (color * 0.7f).WithAlpha(color.a), 40);
    // The face is 14 shorter than the base and sits 7 higher, so their tops meet and 14 pixels of
    // base show below. At a height of 140 the face is 126 tall; pressed, it moves by the same 14
    // and covers the lip.
    Entity& face = AddPicture(base, "Face", "button_face", {0, Lip * 0.5f}, size - Vec2(0, Lip), color, 40);
    if (!label.empty())
        RectOf(AddLabel(face, "Label", label, {}, {}, fontSize).GetEntity()).Stretch({16, 6}, {16, 6});
    auto& button = base.Add<Button>(face.Get<Image>());
    button.face = &RectOf(face);
    button.pressedOffset = Lip;
    return button;
}

} // namespace GameScenes
