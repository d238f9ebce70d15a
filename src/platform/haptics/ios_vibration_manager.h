#pragma once

#include "game/data/vibration_manager.h"

/// Haptic pulses on an iPhone: this edition plays none.
namespace Utils {

class IOSVibrationManager : public Game::DataTypes::IVibrationManager {
public:
    void PlayVibration(Game::DataTypes::VibrationType) override {}
};

} // namespace Utils
