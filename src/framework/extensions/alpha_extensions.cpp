/*
 * Both tweens run one coroutine, Fade, which hands each interpolated alpha to a callback. The
 * callback holds its target weakly, so a fade whose target has gone runs on without effect.
 */
#include "framework/extensions/alpha_extensions.h"

#include "engine/core/time.h"

#include <functional>

namespace Corvix::Extensions::AlphaExtensions {
namespace {

using Engine::Routine;

// Taken by value so that the coroutine frame owns the callback after TweenAlpha returns.
Routine Fade(std::function<void(float)> apply, float startValue, float endValue, float time)
{
    apply(startValue);
    // From 0 to 1 over 1 second with frames of 0.4, the values are 0, 0.4, 0.8 and 1.2. A time of
    // zero or less skips the loop, so only the start value is applied.
    for (float timer = 0; timer < time;) {
        timer += Engine::Time::UnscaledDeltaTime();
        apply(startValue + (endValue - startValue) * timer / time);
        co_await Engine::NextFrame();
    }
}

} // namespace

void SetAlpha(Engine::Ui::Graphic& graphic, float alpha)
{
    graphic.SetAlpha(alpha);
}

float GetAlpha(const Engine::Ui::Graphic& graphic)
{
    return graphic.GetAlpha();
}

void SetAlpha(Engine::Ui::CanvasGroup& canvasGroup, float alpha)
{
    canvasGroup.alpha = alpha;
}

float GetAlpha(const Engine::Ui::CanvasGroup& canvasGroup)
{
    return canvasGroup.alpha;
}

Routine TweenAlpha(Engine::Ui::Graphic& source, float startValue, float endValue, float time)
{
    return Fade(
        [target = Engine::Weak(&source)](float alpha) {
            if (target)
                target->SetAlpha(alpha);
        },
        startValue, endValue, time);
}

Routine TweenAlpha(Engine::Ui::CanvasGroup& source, float startValue, float endValue, float time)
{
    return Fade(
        [target = Engine::Weak(&source)](float alpha) {
            if (target)
                target->alpha = alpha;
        },
        startValue, endValue, time);
}

} // namespace Corvix::Extensions::AlphaExtensions
