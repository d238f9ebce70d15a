#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/math/color.h"

namespace Engine::Ui {

class Painter;

/// Something drawn in an interface rectangle: the base of images and texts. Its colour multiplies its
/// picture; a control's tint (pressed, disabled) multiplies that again. A graphic that is a raycast
/// target takes pointers within its rectangle and hides whatever lies below it from them.
class Graphic : public Component {
public:
    explicit Graphic(Entity& entity);

    RectTransform& GetRect() const { return _rect; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float GetAlpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    bool IsRaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }

    /// What a layout would give it: by default its present size.
    virtual Vec2 PreferredSize() { return _rect.Size(); }

    /// Adds its triangles, in its own units.
    virtual void Paint(Painter& painter) = 0;

protected:
    Color DrawnColor() const { return _color * _tint; }

private:
    RectTransform& _rect;
    Color _color = Colors::White;
    Color _tint = Colors::White;
    bool _isRaycastTarget = true;
};

} // namespace Engine::Ui
