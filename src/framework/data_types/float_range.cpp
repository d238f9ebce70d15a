/*
 * Converts between values and positions along the range; the clamped variants limit their input
 * and then reuse the plain conversion.
 */
#include "framework/data_types/float_range.h"

#include "engine/core/random.h"
#include "engine/math/numbers.h"

namespace Plugins::Corvix::DataTypes {

float FloatRange::Clamp(float value) const
{
    return Engine::Clamp(value, Min, Max);
}

float FloatRange::GetPosition(float value) const
{
    // Equal ends would divide by zero. In 2..6, the value 5 gives 3 / 4 = 0.75.
    return Min == Max ? 0 : (value - Min) / (Max - Min);
}

float FloatRange::GetClampedPosition(float value) const
{
    return GetPosition(Clamp(value));
}

float FloatRange::GetValueByPosition(float position) const
{
    return Min + (Max - Min) * position;
}

float FloatRange::Lerp(float blend) const
{
    return GetValueByPosition(Engine::Clamp01(blend));
}

float FloatRange::RandomValue(int seed) const
{
    // The generator is shared, so later draws elsewhere also follow from this seed.
    Engine::Random::Reseed(seed);
    return Engine::Random::Range(Min, Max);
}

} // namespace Plugins::Corvix::DataTypes
