/*
 * Draws a texture over the rectangle, cut to the chosen part, through the painter's Picture.
 * Without a texture it draws a quad of the atlas's white region instead, so that only the colour
 * shows.
 */
#include "engine/canvas/raw_image.h"

#include "engine/canvas/painter.h"
#include "engine/render/render_texture.h"

namespace Engine::Ui {

RawImage::RawImage(Entity& entity, std::shared_ptr<RenderTexture> texture)
    : Graphic(entity), _texture(std::move(texture))
{}

Vec2 RawImage::PreferredSize()
{
    return _texture ? _texture->Size() : Graphic::PreferredSize();
}

void RawImage::Paint(Painter& painter)
{
    const Rect rect = GetRect().LocalRect();
    if (_texture)
        painter.Picture(_texture, rect.min, rect.Max(), _uvRect.min, _uvRect.Max(), DrawnColor());
    else
        painter.Quad(Atlas::White(), rect.min, rect.Max(), {0, 0}, {1, 1}, DrawnColor());
}

} // namespace Engine::Ui
