#pragma once

/// Easing functions: each maps a progress p in 0..1 to an eased value that starts at 0 and ends at 1,
/// some of them overshooting on the way. The half-way tests are strict: p = 0.5 takes the second half.
///
///     co_await Tweener::TweenUnscaled(0.3f, Easing::SlowBackOut, [this](float size) { Grow(size); });
namespace Corvix::Animation::Easing {

using Function = float (*)(float);

float Linear(float p);
float QuadIn(float p);
float QuadOut(float p);
float QuadInOut(float p);
float CubicIn(float p);
float CubicOut(float p);
float CubicInOut(float p);
float QuartIn(float p);
float QuartOut(float p);
float QuartInOut(float p);
float QuintIn(float p);
float QuintOut(float p);
float QuintInOut(float p);
float SineIn(float p);
float SineOut(float p);
float SineInOut(float p);
float CircIn(float p);
float CircOut(float p);
float CircInOut(float p);
float ExpoIn(float p);
float ExpoOut(float p);
float ExpoInOut(float p);
float ElasticIn(float p);
float ElasticOut(float p);
float ElasticInOut(float p);
float BackIn(float p);
float BackOut(float p);
float BackInOut(float p);
float SlowBackIn(float p);
float SlowBackOut(float p);
float BounceIn(float p);
float BounceOut(float p);
float BounceInOut(float p);

/// from + (to − from) × easing(elapsed / duration); no easing is Linear.
float Interpolate(float from, float to, float elapsed, float duration, Function easing = nullptr);

} // namespace Corvix::Animation::Easing
