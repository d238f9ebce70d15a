/*
 * Shows a line of text as a textured card. Collect asks Size for the card's measure, which asks
 * Picture, and that has Refresh redraw the texture if the text or style differs from what was last
 * drawn. The mesh and material are common to all texts, so each text passes its own texture
 * through its properties.
 */
#include "engine/render/world_text.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/render/material.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/entity.h"

#include <optional>

namespace Engine {
namespace {

/// One card of one metre, and the see-through unlit material, shared by every text.
struct TextCards {
    std::shared_ptr<Mesh> card = std::make_shared<Mesh>(MeshShapes::Card());
    std::shared_ptr<Material> material = MakeMaterial();

    static std::shared_ptr<Material> MakeMaterial()
    {
        auto material = std::make_shared<Material>("unlit");
        material->blending = Blending::Transparent;
        return material;
    }
};

} // namespace

void WorldText::Refresh() const
{
    // A new component's empty text and default style already match the drawn ones, so without the
    // test for a picture the first call would leave none.
    if (_picture && _drawnText == text && _drawnStyle == style)
        return;
    std::optional<Texture> drawn;
    try {
        drawn.emplace(TextPicture::Draw(text, style));
    } catch (const FileError& error) {
        // Once for each text that cannot be drawn; the card stays clear.
        Log::Error("The text \"{}\" of {} cannot be drawn: {}", text, GetEntity().Name(), error.what());
        drawn.emplace(1, 1, std::vector<uint8_t>(4, 0));
    }
    // Later drawings go into the same texture, so its id stays and its version rises.
    if (!_picture)
        _picture = std::make_shared<Texture>(std::move(*drawn));
    else
        _picture->SetPixels(drawn->Width(), drawn->Height(), drawn->Pixels());
    _properties.SetTexture("_MainTex", _picture);
    // Noted after a failed drawing too, so it is not tried again until the text or style changes.
    _drawnText = text;
    _drawnStyle = style;
}

const Texture& WorldText::Picture() const
{
    Refresh();
    return *_picture;
}

Vec2 WorldText::Size() const
{
    const Texture& picture = Picture();
    // A picture of 300 by 60 pixels at a height of 1.5 gives a card 7.5 metres wide.
    return {height * static_cast<float>(picture.Width()) / static_cast<float>(picture.Height()), height};
}

void WorldText::Collect(const DrawView& view, DrawList& list) const
{
    if (view.isShadowPass || text.empty())
        return;
    const Vec2 size = Size();
    const Mat4 matrix = GetEntity().WorldMatrix() * PoseMatrix({}, {}, {size.x, size.y, 1});
    const Bounds bounds = Bounds{{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}.Transformed(matrix);
    if (!view.Sees(bounds, GetEntity().Layer()))
        return;
    const TextCards& cards = PerRun<TextCards>();
    // The item holds bare pointers, so this component must outlive its use.
    list.push_back({.mesh = cards.card.get(),
                    .material = cards.material.get(),
                    .properties = &_properties,
                    .matrix = matrix,
                    .castsShadows = false,
                    .receivesShadows = false});
}

void WorldText::Activated()
{
    Register(*this);
}

void WorldText::Deactivated()
{
    Unregister(*this);
}

} // namespace Engine
