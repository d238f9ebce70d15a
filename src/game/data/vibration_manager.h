#pragma once

/// Haptic pulses, as the platform gives them. The game asks through IVibrationManager; each platform
/// has its own implementation, and a platform without one gets none bound.
namespace Game::DataTypes {

enum class VibrationType { Light, Normal, Medium, Heavy, Double, Tripple, HeavyTripple };

class IVibrationManager {
public:
    virtual ~IVibrationManager() = default;
    virtual void PlayVibration(VibrationType type) = 0;
};

} // namespace Game::DataTypes
