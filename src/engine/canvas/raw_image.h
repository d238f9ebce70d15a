#pragma once

#include "engine/canvas/graphic.h"
#include "engine/math/rect.h"

#include <memory>

namespace Engine {
class RenderTexture;
}

namespace Engine::Ui {

/// Shows a texture that cameras draw into (a `RenderTexture`) over its rectangle, as it is this frame:
/// a 3-D stage inside a popup. It is drawn in a batch of its own, between the graphics before and after
/// it, and it shares the texture with the camera. Its colour multiplies the picture; without a texture it
/// is a plain colour.
///
///     auto stage = std::make_shared<RenderTexture>(512, 512, 4);
///     stageCamera.targetTexture = stage;
///     panel.AddChild("Stage").Add<Ui::RawImage>(stage);
class RawImage : public Graphic {
public:
    explicit RawImage(Entity& entity, std::shared_ptr<RenderTexture> texture = nullptr);

    const std::shared_ptr<RenderTexture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<RenderTexture> texture) { _texture = std::move(texture); }

    /// The part of the texture shown, in fractions of its size from its bottom left: all of it at first.
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uvRect) { _uvRect = uvRect; }

    /// The texture's own size in pixels.
    Vec2 PreferredSize() override;
    void Paint(Painter& painter) override;

private:
    std::shared_ptr<RenderTexture> _texture;
    Rect _uvRect{{0, 0}, {1, 1}};
};

} // namespace Engine::Ui
