#pragma once

#include "engine/canvas/selectable.h"
#include "engine/core/signal.h"

namespace Engine::Ui {

/// A value between a minimum and a maximum, shown by a fill rectangle that grows from the left (or
/// the bottom) and a handle at its end, and set by pressing or dragging along the slider.
///
///     auto& bar = barEntity.Add<Slider>();
///     bar.fillRect = &RectOf(fill);
///     bar.SetValue(0.3f);
class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, BottomToTop };

    using Selectable::Selectable;

    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Whether the player can move it; a meter is not.
    bool isDraggable = true;

    Signal<float> ValueChanged;

    float Value() const { return _value; }
    /// Clamped to the range, and raises ValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// 0..1 along the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void PointerDown(const PointerEvent& event) override;
    void BeginDrag(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void EndDrag(const PointerEvent&) override {}

private:
    float Constrain(float value) const;
    void Show();
    void Follow(const PointerEvent& event);

    float _value = 0;
};

} // namespace Engine::Ui
