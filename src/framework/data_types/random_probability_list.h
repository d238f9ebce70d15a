#pragma once

#include "engine/core/random.h"

#include <stdexcept>
#include <vector>

/// Values with weights, drawn in proportion to them. A weight is any non-negative float; the weights
/// need not add up to 1.
namespace Plugins::Corvix::DataTypes {

template <class T>
class RandomProbabilityList {
public:
    /// The sum of all weights.
    float CumulativeProbability() const { return _cumulativeProbability; }

    void Add(T value, float probability)
    {
        _cumulativeProbability += probability;
        _values.push_back({std::move(value), probability, _cumulativeProbability});
    }

    void Clear()
    {
        _values.clear();
        _cumulativeProbability = 0;
    }

    /// Draws from Engine::Random. Throws std::out_of_range when the list is empty.
    const T& GetRandomValue() const { return GetValue(Engine::Random::Range(0.0f, _cumulativeProbability)); }

    /// The first value whose running sum of weights exceeds the point, or the last value when none
    /// does. Throws std::out_of_range when the list is empty.
    const T& GetValue(float point) const
    {
        if (_values.empty())
            throw std::out_of_range("A value was drawn from an empty list.");
        for (const Entry& entry : _values)
            if (entry.cumulativeProbability > point)
                return entry.value;
        return _values.back().value;
    }

    /// Gives every entry equal to the value this weight.
    void SetProbability(const T& value, int probability)
    {
        _cumulativeProbability = 0;
        for (Entry& entry : _values) {
            if (entry.value == value)
                entry.probability = static_cast<float>(probability);
            _cumulativeProbability += entry.probability;
            entry.cumulativeProbability = _cumulativeProbability;
        }
    }

    /// The weight of the first entry equal to the value. Throws std::invalid_argument, with an empty
    /// message, when there is none.
    float GetProbability(const T& value) const
    {
        for (const Entry& entry : _values)
            if (entry.value == value)
                return entry.probability;
        throw std::invalid_argument("");
    }

    /// Throws std::out_of_range past the end.
    const T& operator[](size_t index) const { return _values.at(index).value; }

private:
    struct Entry {
        T value;
        float probability = 0;
        float cumulativeProbability = 0;
    };

    std::vector<Entry> _values;
    float _cumulativeProbability = 0;
};

} // namespace Plugins::Corvix::DataTypes
