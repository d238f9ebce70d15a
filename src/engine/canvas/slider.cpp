/*
 * Keeps a value within a range and mirrors it in the anchors of a fill and a handle. Presses and
 * drags go to Follow, which turns the pointer's place into a fraction. SetNormalizedValue maps
 * that onto the range, and SetValue constrains, shows and announces it.
 */
#include "engine/canvas/slider.h"

#include "engine/scene/entity.h"

namespace Engine::Ui {

float Slider::Constrain(float value) const
{
    // The limits may be given in reverse, which Clamp must not see.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = Clamp(value, low, high);
    return wholeNumbers ? Round(value) : value;
}

void Slider::SetValue(float value)
{
    const float constrained = Constrain(value);
    // Shows even an unchanged value, because the public range or rectangles may have changed
    // since.
    if (constrained == _value)
        return Show();
    _value = constrained;
    Show();
    ValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value)
{
    _value = Constrain(value);
    Show();
}

float Slider::NormalizedValue() const
{
    return maxValue == minValue ? 0 : Clamp01((_value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction)
{
    // Works for a reversed range too: from 10 to 0, a fraction of 0.25 gives 7.5.
    SetValue(minValue + (maxValue - minValue) * Clamp01(fraction));
}

void Slider::Show()
{
    const int axis = direction == Direction::LeftToRight ? 0 : 1;
    const float fraction = NormalizedValue();
    if (fillRect) {
        Vec2 max = fillRect->AnchorMax();
        max[axis] = fraction;
        Vec2 min = fillRect->AnchorMin();
        min[axis] = 0;
        if (max != fillRect->AnchorMax() || min != fillRect->AnchorMin())
            fillRect->SetAnchors(min, max);
    }
    if (handleRect) {
        Vec2 min = handleRect->AnchorMin(), max = handleRect->AnchorMax();
        min[axis] = max[axis] = fraction;
        if (min != handleRect->AnchorMin() || max != handleRect->AnchorMax())
            handleRect->SetAnchors(min, max);
    }
}

void Slider::Follow(const PointerEvent& event)
{
    if (!isDraggable || !IsInteractable())
        return;
    RectTransform& rect = RectOf(GetEntity());
    const int axis = direction == Direction::LeftToRight ? 0 : 1;
    const Rect local = rect.LocalRect();
    const float along = rect.ScreenToLocal(event.position)[axis];
    // With a local rectangle starting at -200 and 400 long, a pointer at 100 gives 0.75. An empty
    // rectangle gives 0 and avoids the division.
    SetNormalizedValue(local.size[axis] > 0 ? (along - local.min[axis]) / local.size[axis] : 0);
}

void Slider::PointerDown(const PointerEvent& event)
{
    Selectable::PointerDown(event);
    Follow(event);
}

void Slider::BeginDrag(const PointerEvent& event)
{
    Follow(event);
}

void Slider::Drag(const PointerEvent& event)
{
    Follow(event);
}

} // namespace Engine::Ui
