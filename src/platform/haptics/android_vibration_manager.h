#pragma once

#include "engine/host/host.h"
#include "game/data/vibration_manager.h"

#include <cstdint>
#include <optional>
#include <vector>

/// Haptic pulses on an Android phone, through its vibrator service on the host's Java side. From SDK 26
/// on, the vibrator plays effects with an amplitude (1 to 255); an older one takes only lengths, and
/// the amplitudes are lost. Lengths are milliseconds. A manager that could not get the vibrator stays
/// silent. Main thread only; each call goes through to the host before it returns.
///
///     AndroidVibrationManager vibration;
///     vibration.PlayVibration(VibrationType::Heavy);
namespace Utils {

class AndroidVibrationManager : public Game::DataTypes::IVibrationManager {
public:
    static constexpr int LightAmplitude = 16;
    static constexpr int NormalAmplitude = 32;
    static constexpr int MediumAmplitude = 64;
    static constexpr int HeavyAmplitude = 128;
    static constexpr int ModernSdkVersion = 26;
    static constexpr int64_t ShotLength = 25;
    static constexpr const char* VibrateCommand = "vibrate";
    static constexpr const char* WaveformCommand = "createWaveform";
    static constexpr const char* OneShotCommand = "createOneShot";
    static constexpr const char* CancelCommand = "cancel";

    /// Asks the host for the vibrator and the system's version; a failure is logged as an error.
    AndroidVibrationManager();

    void PlayVibration(Game::DataTypes::VibrationType type) override;
    /// Stops whatever the vibrator plays.
    void StopAllVibrations();

private:
    void OneShot(int64_t milliseconds, int amplitude);
    void Waveform(std::vector<int64_t> timings, std::vector<int> amplitudes, int repeat);

    std::optional<Engine::HostObject> _vibrator;
    bool _isModernVibroAvailable = false;
    int _defaultAmplitude = 1;
    int _sdkInt = 0;
};

} // namespace Utils
