/*
 * Maps whole numbers to float positions and back, with Length as the common divisor and factor; a
 * random draw is a position sent through the same mapping.
 */
#include "framework/data_types/int_range.h"

#include "engine/core/seeded_random.h"
#include "engine/math/numbers.h"

#include <algorithm>

namespace Plugins::Corvix::DataTypes {

float IntRange::Length() const
{
    // Widened before subtracting, as −2000000000..2000000000 has a length of 4000000000, too big
    // for a 32-bit int.
    return static_cast<float>(static_cast<int64_t>(Max) - Min);
}

int IntRange::Clamp(int value) const
{
    return Engine::Clamp(value, Min, Max);
}

float IntRange::GetPosition(int value) const
{
    return Min == Max ? 0 : static_cast<float>(static_cast<int64_t>(value) - Min) / Length();
}

float IntRange::GetClampedPosition(int value) const
{
    return GetPosition(Clamp(value));
}

float IntRange::GetValueByPosition(float position) const
{
    return Length() * position + static_cast<float>(Min);
}

int IntRange::GetIntValueByPosition(float position) const
{
    return Engine::ToInt(GetValueByPosition(position));
}

float IntRange::Lerp(float blend) const
{
    return GetValueByPosition(Engine::Clamp01(blend));
}

float IntRange::GetRandomValue(Engine::SeededRandom& generator) const
{
    return GetValueByPosition(static_cast<float>(generator.NextDouble()));
}

int IntRange::GetRandomIntValue(Engine::SeededRandom& generator) const
{
    // In 1..4 a draw of 0.9 gives 3 · 0.9 + 1 = 3.7, so 3. Equal or reversed ends skip the cap,
    // since Max − 1 would lie below Min.
    const int value = Engine::ToInt(GetRandomValue(generator));
    // A draw just short of 1 becomes 1 as a float, and a long range rounds in single precision: neither
    // may reach Max.
    return Max > Min ? std::min(value, Max - 1) : value;
}

} // namespace Plugins::Corvix::DataTypes
