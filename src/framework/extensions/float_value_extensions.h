#pragma once

#include "engine/core/routine.h"
#include "engine/math/curve.h"
#include "framework/data_types/float_value.h"

#include <memory>
#include <optional>

/// Tweens of a shared float, over unscaled time.
namespace Plugins::Corvix::Extensions {

/// Sets the start value at once, then moves toward the end each frame. The progress is not clamped,
/// so the last step may pass the end value; it goes through the curve when there is one.
Engine::Routine TweenValue(std::shared_ptr<DataTypes::FloatValue> floatValue, float startValue,
                           float endValue, float time, std::optional<Engine::Curve> curve = std::nullopt);

/// The same with the progress clamped to 0..1 before the curve, so the end value is never passed.
Engine::Routine TweenValueClamped(std::shared_ptr<DataTypes::FloatValue> floatValue, float startValue,
                                  float endValue, float time,
                                  std::optional<Engine::Curve> curve = std::nullopt);

} // namespace Plugins::Corvix::Extensions
