#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"

#include <memory>

namespace Engine::Ui {

/// A picture stretched over its rectangle, or a plain colour without one. Sliced, it keeps the
/// sprite's border corners at their size and stretches the middle; filled, it shows only the part
/// given by the fill amount (0..1), along an axis or as a sweep about its centre.
///
///     auto& bar = fill.Add<Image>(Resources::Load<Sprite>("bars/fill"));
///     bar.SetType(Image::Type::Filled);
///     bar.SetFillAmount(0.75f);
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    /// Horizontal fills from the left (origin 0) or the right (1); Vertical from the bottom (0) or the
    /// top (1); Radial sweeps clockwise from the top (0) or the bottom (1).
    enum class FillMethod { Horizontal, Vertical, Radial };

    explicit Image(Entity& entity, std::shared_ptr<Sprite> sprite = nullptr);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    /// Keeps the sprite's proportions, centred in the rectangle.
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    /// The sprite's own size.
    void SetNativeSize();

    Vec2 PreferredSize() override;
    void Paint(Painter& painter) override;

private:
    void PaintSliced(Painter& painter, const AtlasRegion& region, Rect rect);
    void PaintFilled(Painter& painter, const AtlasRegion& region, Rect rect);

    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    float _fillAmount = 1;
    bool _preserveAspect = false;
};

} // namespace Engine::Ui
