#pragma once

#include "engine/storage/record.h"

#include <cstdint>

/// A reward as the kit's feature modules describe one: what it is (cash, a skin, a key) and how much.
namespace Corvix::Hyper::Game::Data {

enum class RewardType { Cash = 0, Skin = 1, Key = 2 };

class RewardData {
public:
    RewardData() = default;
    RewardData(RewardType type, int64_t value) : _type(type), _value(value) {}

    RewardType Type() const { return _type; }
    int64_t Value() const { return _value; }

    bool operator==(const RewardData&) const = default;

    RECORD_FIELDS(_type, _value)

private:
    RewardType _type = RewardType::Cash;
    int64_t _value = 0;
};

/// A reward in a weighted draw; the probability is the designer's weight.
class RewardDataWithProbability {
public:
    RewardDataWithProbability() = default;
    RewardDataWithProbability(RewardType type, int64_t value, float probability)
        : _type(type), _value(value), _probability(probability)
    {}

    RewardType Type() const { return _type; }
    int64_t Value() const { return _value; }
    float Probability() const { return _probability; }

    RewardData ToRewardData() const { return RewardData(_type, _value); }

    RECORD_FIELDS(_type, _value, _probability)

private:
    RewardType _type = RewardType::Cash;
    int64_t _value = 0;
    float _probability = 0;
};

} // namespace Corvix::Hyper::Game::Data
