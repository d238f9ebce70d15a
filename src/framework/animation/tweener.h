#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/core/routine.h"
#include "engine/math/curve.h"
#include "framework/animation/easing.h"

#include <functional>

/// Timed changes of a value, as routines. Each reports a progress from 0 to 1 once a frame, starting
/// with the frame in which it is started (so the first progress is never 0) and reporting exactly 1 on
/// the step that reaches the total time; it ends on the frame after. A total time of 0 or less ends at
/// once with no call. Scaled tweens follow the time scale; unscaled ones ignore it.
///
///     co_await Tweener::TweenUnscaled(_showTime, Easing::SlowBackOut,
///                                     [this](float size) { _transform->SetScale(size); });
namespace Corvix::Animation::Tweener {

using Update = std::function<void(float)>;

Engine::Routine Tween(float totalTime, Update update);
Engine::Routine TweenUnscaled(float totalTime, Update update);
Engine::Routine Tween(float totalTime, Easing::Function easing, Update update);
Engine::Routine TweenUnscaled(float totalTime, Easing::Function easing, Update update);
Engine::Routine Tween(float totalTime, Engine::Curve curve, Update update);
Engine::Routine TweenUnscaled(float totalTime, Engine::Curve curve, Update update);

/// The canvas group's alpha rises as the progress does, or falls as 1 − progress. The group may end
/// first; the tween then runs on without it.
Engine::Routine TweenAlphaToOne(Engine::Ui::CanvasGroup& canvasGroup, float totalTime);
Engine::Routine TweenAlphaToZero(Engine::Ui::CanvasGroup& canvasGroup, float totalTime);
Engine::Routine TweenAlphaToOneUnscaled(Engine::Ui::CanvasGroup& canvasGroup, float totalTime);
Engine::Routine TweenAlphaToZeroUnscaled(Engine::Ui::CanvasGroup& canvasGroup, float totalTime);

/// Waits seconds of real time, then calls once.
Engine::Routine DelayedCall(float totalTime, std::function<void()> complete);

} // namespace Corvix::Animation::Tweener
