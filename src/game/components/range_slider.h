#pragma once

#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "framework/data_types/float_range.h"

namespace Game::Components {

struct RangeSliderParts {
    /// Moves from 0 to 1.
    Engine::Ui::Slider& _slider;
    Engine::Ui::Text& _valueText;
    Plugins::Corvix::DataTypes::FloatRange _range{0, 1};
    float _autoValue = 1;
    /// Values are multiples of it.
    float _round = 0.05f;
    /// A number format such as "0.00".
    std::string _format = "0.00";
};

/// A developer-panel slider over a range of values, rounded to a step, that reads "auto" at its
/// automatic value (the top of the range once a range is set).
class RangeSlider : public Engine::WithParts<RangeSliderParts> {
public:
    static constexpr const char* AutoText = "auto";

    using WithParts::WithParts;

    Engine::Signal<float> ValueChanged;

    void SetRange(float min, float max);
    /// Shows the rounded value, without raising ValueChanged.
    void SetValue(float value);

protected:
    void Created() override;

private:
    float Rounded(float value) const;
    void ShowValue(float value);
};

} // namespace Game::Components
