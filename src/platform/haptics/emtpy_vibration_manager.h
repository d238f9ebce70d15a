#pragma once

#include "game/data/vibration_manager.h"

/// Haptic pulses inside the authoring tool, which has no vibrator: none.
namespace Utils {

class EmtpyVibrationManager : public Game::DataTypes::IVibrationManager {
public:
    void PlayVibration(Game::DataTypes::VibrationType) override {}
};

} // namespace Utils
