/*
 * Converts between slider positions and stepped values. A slider move becomes a rounded value that
 * is shown and then raised; SetValue goes the other way, placing the slider without notifying.
 */
#include "game/components/range_slider.h"

#include "engine/math/numbers.h"

namespace Game::Components {

void RangeSlider::Created()
{
    _slider.ValueChanged.AddListener(this, [this](float position) {
        const float value = Rounded(_range.GetValueByPosition(position));
        ShowValue(value);
        ValueChanged.Invoke(value);
    });
}

void RangeSlider::SetRange(float min, float max)
{
    _range = {min, max};
    _autoValue = max;
}

void RangeSlider::SetValue(float value)
{
    const float rounded = Rounded(value);
    _slider.SetValueWithoutNotify(_range.GetPosition(rounded));
    ShowValue(rounded);
}

// With a step of 0.05, 0.52 is 10.4 steps and becomes 0.5; a step of 0 or less turns rounding off.
float RangeSlider::Rounded(float value) const
{
    // To the nearest multiple of the step, an exact half to the even one.
    return _round > 0 ? Engine::Round(value / _round) * _round : value;
}

void RangeSlider::ShowValue(float value)
{
    // The comparison is exact, and a format of "0.00" becomes the pattern "{0:0.00}".
    _valueText.SetText(value == _autoValue ? AutoText : Engine::FormatPattern("{0:" + _format + "}", value));
}

} // namespace Game::Components
