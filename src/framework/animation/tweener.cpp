#include "framework/animation/tweener.h"

#include "engine/core/time.h"
#include "engine/math/numbers.h"

namespace Corvix::Animation::Tweener {
namespace {

using Engine::Routine;

Routine Progress(float totalTime, bool isScaled, std::function<float(float)> shape, Update update)
{
    for (float time = 0; time < totalTime;) {
        time += isScaled ? Engine::Time::DeltaTime() : Engine::Time::UnscaledDeltaTime();
        const float progress = Engine::Clamp01(time / totalTime);
        update(shape ? shape(progress) : progress);
        co_await Engine::NextFrame();
    }
}

std::function<float(float)> ShapeOf(Engine::Curve curve)
{
    return [curve = std::move(curve)](float progress) { return curve.Evaluate(progress); };
}

/// Sets the group's alpha to the progress, or to what is left of it.
Update AlphaOf(Engine::Ui::CanvasGroup& canvasGroup, bool rises)
{
    return [group = Engine::Weak(&canvasGroup), rises](float progress) {
        if (group)
            group->alpha = rises ? progress : 1 - progress;
    };
}

} // namespace

Routine Tween(float totalTime, Update update)
{
    return Progress(totalTime, true, nullptr, std::move(update));
}

Routine TweenUnscaled(float totalTime, Update update)
{
    return Progress(totalTime, false, nullptr, std::move(update));
}

Routine Tween(float totalTime, Easing::Function easing, Update update)
{
    return Progress(totalTime, true, easing, std::move(update));
}

Routine TweenUnscaled(float totalTime, Easing::Function easing, Update update)
{
    return Progress(totalTime, false, easing, std::move(update));
}

Routine Tween(float totalTime, Engine::Curve curve, Update update)
{
    return Progress(totalTime, true, ShapeOf(std::move(curve)), std::move(update));
}

Routine TweenUnscaled(float totalTime, Engine::Curve curve, Update update)
{
    return Progress(totalTime, false, ShapeOf(std::move(curve)), std::move(update));
}

Routine TweenAlphaToOne(Engine::Ui::CanvasGroup& canvasGroup, float totalTime)
{
    return Progress(totalTime, true, nullptr, AlphaOf(canvasGroup, true));
}

Routine TweenAlphaToZero(Engine::Ui::CanvasGroup& canvasGroup, float totalTime)
{
    return Progress(totalTime, true, nullptr, AlphaOf(canvasGroup, false));
}

Routine TweenAlphaToOneUnscaled(Engine::Ui::CanvasGroup& canvasGroup, float totalTime)
{
    return Progress(totalTime, false, nullptr, AlphaOf(canvasGroup, true));
}

Routine TweenAlphaToZeroUnscaled(Engine::Ui::CanvasGroup& canvasGroup, float totalTime)
{
    return Progress(totalTime, false, nullptr, AlphaOf(canvasGroup, false));
}

Routine DelayedCall(float totalTime, std::function<void()> complete)
{
    co_await Engine::WaitRealSeconds(totalTime);
    complete();
}

} // namespace Corvix::Animation::Tweener
