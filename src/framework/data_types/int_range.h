#pragma once

#include "engine/storage/record.h"

namespace Engine {
class SeededRandom;
}

/// A closed range of whole numbers, such as the levels of a schedule or the gems of a prize. Positions
/// and blends are floats, worked out as in FloatRange; no difference of two ends can overflow.
namespace Plugins::Corvix::DataTypes {

struct IntRange {
    int Min = 0;
    int Max = 0;

    IntRange() = default;
    IntRange(int min, int max) : Min(min), Max(max) {}

    int Clamp(int value) const;
    bool Contains(int value) const { return Min <= value && value <= Max; }

    /// 0 for a range whose ends are equal.
    float GetPosition(int value) const;
    float GetClampedPosition(int value) const;
    float GetValueByPosition(float position) const;
    /// Toward zero.
    int GetIntValueByPosition(float position) const;
    float Lerp(float blend) const;

    /// The generator's NextDouble, as a float, placed on the range.
    float GetRandomValue(Engine::SeededRandom& generator) const;
    /// The same toward zero: from Min up to Max − 1, or Min when the range holds one number.
    int GetRandomIntValue(Engine::SeededRandom& generator) const;

    bool operator==(const IntRange&) const = default;

    RECORD_FIELDS(Min, Max)

private:
    float Length() const;
};

} // namespace Plugins::Corvix::DataTypes
