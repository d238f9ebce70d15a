#pragma once

/// A whole number that several owners share through one pointer and change in place.
namespace Plugins::Corvix::DataTypes {

struct IntValue {
    int Value = 0;

    IntValue() = default;
    explicit IntValue(int value) : Value(value) {}
};

} // namespace Plugins::Corvix::DataTypes
