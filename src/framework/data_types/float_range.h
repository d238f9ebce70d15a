#pragma once

#include "engine/storage/record.h"

/// A closed range of floats, as the settings give speeds, sizes and delays. A position is 0 at Min
/// and 1 at Max; it is not clamped unless a name says so.
namespace Plugins::Corvix::DataTypes {

struct FloatRange {
    float Min = 0;
    float Max = 0;

    FloatRange() = default;
    FloatRange(float min, float max) : Min(min), Max(max) {}

    float Clamp(float value) const;

    /// 0 for a range whose ends are equal.
    float GetPosition(float value) const;
    float GetClampedPosition(float value) const;
    float GetValueByPosition(float position) const;

    /// GetValueByPosition with the blend kept within 0..1.
    float Lerp(float blend) const;

    /// Reseeds Engine::Random with the seed, then draws from it uniformly in [Min, Max].
    float RandomValue(int seed) const;

    bool operator==(const FloatRange&) const = default;

    RECORD_FIELDS(Min, Max)
};

} // namespace Plugins::Corvix::DataTypes
