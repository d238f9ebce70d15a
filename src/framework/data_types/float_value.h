#pragma once

/// A float that several owners share through one pointer and change in place, as each speed factor
/// of the hero is held by the model and by the controller that sets it.
namespace Plugins::Corvix::DataTypes {

struct FloatValue {
    float Value = 0;

    FloatValue() = default;
    explicit FloatValue(float value) : Value(value) {}
};

} // namespace Plugins::Corvix::DataTypes
