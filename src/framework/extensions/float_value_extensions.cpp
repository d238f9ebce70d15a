/*
 * Moves a shared float from a start to an end value over unscaled time, one write per frame,
 * through one coroutine that both public functions start with a different clamp flag.
 */
#include "framework/extensions/float_value_extensions.h"

#include "engine/core/time.h"
#include "engine/math/numbers.h"

namespace Plugins::Corvix::Extensions {
namespace {

// Parameters are taken by value because the coroutine can outlive the call; its own shared_ptr
// keeps the float alive between frames.
Engine::Routine Tween(std::shared_ptr<DataTypes::FloatValue> floatValue, float startValue, float endValue,
                      float time, std::optional<Engine::Curve> curve, bool isClamped)
{
    floatValue->Value = startValue;
    for (float timer = 0; timer < time;) {
        timer += Engine::Time::UnscaledDeltaTime();
        // With time 1 and no curve, a final timer of 1.1 takes a tween from 0 to 10 up to 11
        // unclamped, 10 clamped.
        float q = timer / time;
        if (isClamped)
            q = Engine::Clamp01(q);
        if (curve)
            q = curve->Evaluate(q);
        floatValue->Value = startValue + q * (endValue - startValue);
        co_await Engine::NextFrame();
    }
}

} // namespace

Engine::Routine TweenValue(std::shared_ptr<DataTypes::FloatValue> floatValue, float startValue,
                           float endValue, float time, std::optional<Engine::Curve> curve)
{
    return Tween(std::move(floatValue), startValue, endValue, time, std::move(curve), false);
}

Engine::Routine TweenValueClamped(std::shared_ptr<DataTypes::FloatValue> floatValue, float startValue,
                                  float endValue, float time, std::optional<Engine::Curve> curve)
{
    return Tween(std::move(floatValue), startValue, endValue, time, std::move(curve), true);
}

} // namespace Plugins::Corvix::Extensions
