/*
 * Counts taps and passes only the one that completes the count on to the base button, which raises
 * the click.
 */
#include "platform/regional/multi_click_button.h"

#include "engine/core/time.h"

void MultiClickButton::PointerClick(const Engine::Ui::PointerEvent& event)
{
    const auto now = static_cast<float>(Engine::Time::UnscaledNow());
    if (now - _lastTap > ResetTime)
        _tapCount = 0;
    _lastTap = now;
    ++_tapCount;
    if (_tapCount >= RequiredTapCount) {
        // Cleared before the base call, so listeners already see a count of zero.
        _tapCount = 0;
        Button::PointerClick(event);
    }
}
