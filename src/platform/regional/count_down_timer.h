#pragma once

#include "engine/canvas/text.h"
#include "engine/scene/component.h"

namespace Utils {

struct CountDownTimerParts {
    Engine::Ui::Text& _timeText;
};

/// A countdown's text, minutes and seconds: "01:15" for 75.9 s. Minutes run on past 59 ("60:00" for an
/// hour); a time below 0 reads as "00:00".
class CountDownTimer : public Engine::WithParts<CountDownTimerParts> {
public:
    using WithParts::WithParts;

    void SetTime(float seconds);
    static std::string Format(float seconds);
};

} // namespace Utils
