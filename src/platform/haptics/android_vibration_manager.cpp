/*
 * Plays haptic pulses by calling Android's Java vibrator through the engine's host bridge. The
 * constructor looks up the vibrator and the SDK version once, and the later calls rely on what it
 * stored. PlayVibration turns a type into a single pulse or a pattern, and the two private methods
 * send it in the form the system version understands. An empty vibrator makes every call a silent
 * no-op.
 */
#include "platform/haptics/android_vibration_manager.h"

#include "engine/core/log.h"

#include <algorithm>

namespace Utils {
namespace {

using Engine::HostObject;
using Engine::HostValue;
using Game::DataTypes::VibrationType;

constexpr const char* VersionClass = "android.os.Build$VERSION";
constexpr const char* EffectClass = "android.os.VibrationEffect";

} // namespace

AndroidVibrationManager::AndroidVibrationManager()
{
    // Failures are caught here, so a device without the service still gets a usable, silent
    // manager.
    try {
        Engine::IHost& host = Engine::Host::Get();
        const HostValue activity = host.GetStatic(Engine::IHost::PlayerClass, "currentActivity");
        const auto* activityObject = std::get_if<HostObject>(&activity);
        if (!activityObject)
            throw Engine::HostError("The host has no current activity.");
        const HostValue vibrator = host.Call(*activityObject, "getSystemService", {std::string("vibrator")});
        if (const auto* vibratorObject = std::get_if<HostObject>(&vibrator))
            _vibrator = *vibratorObject;
        _sdkInt = Engine::Host::As<int>(host.GetStatic(VersionClass, "SDK_INT"));
        // The same as SDK 26 or later.
        _isModernVibroAvailable = _sdkInt > ModernSdkVersion - 1;
        int amplitude = 0;
        // Android has the VibrationEffect class from SDK 26 on, so an older system must not be
        // asked for it.
        if (_isModernVibroAvailable) {
            amplitude = Engine::Host::As<int>(host.GetStatic(EffectClass, "DEFAULT_AMPLITUDE"));
        }
        // Android defines DEFAULT_AMPLITUDE as -1, a marker and not a strength; the lower bound of
        // 1 keeps it usable as a factor.
        _defaultAmplitude = std::max(1, amplitude);
        Engine::Log::Info("[AndroidVibrationManager] is initialized with SDK version: {}", _sdkInt);
        Engine::Log::Info("[AndroidVibrationManager] Default amplitude: {}", _defaultAmplitude);
    } catch (const std::exception& error) {
        // A later step may fail after the vibrator was found. Dropping it keeps the manager from
        // playing with an unknown system version.
        _vibrator.reset();
        Engine::Log::Error("[AndroidVibrationManager] {}", error.what());
    }
}

void AndroidVibrationManager::PlayVibration(VibrationType type)
{
    switch (type) {
    case VibrationType::Light: OneShot(ShotLength, LightAmplitude); break;
    case VibrationType::Normal: OneShot(ShotLength, NormalAmplitude); break;
    case VibrationType::Medium: OneShot(ShotLength, MediumAmplitude); break;
    case VibrationType::Heavy: OneShot(ShotLength, HeavyAmplitude); break;
    case VibrationType::Double:
        // The stored default is a factor here: with 1, both steps have amplitude 64. The last
        // argument, -1, means that the pattern is not repeated.
        Waveform({50, 50}, {_defaultAmplitude * 64, _defaultAmplitude * 64}, -1);
        break;
    // Each length pairs with the amplitude at the same position: 50 ms at 64, 25 ms at 1, 50 ms at
    // 32, 25 ms at 1 and 50 ms at 16, a fading pattern of 200 ms.
    case VibrationType::Tripple: Waveform({50, 25, 50, 25, 50}, {64, 1, 32, 1, 16}, -1); break;
    case VibrationType::HeavyTripple: Waveform({50, 25, 50, 25, 50}, {255, 1, 128, 1, 64}, -1); break;
    default: break;
    }
}

void AndroidVibrationManager::StopAllVibrations()
{
    if (_vibrator)
        Engine::Host::Get().Call(*_vibrator, CancelCommand, {});
}

void AndroidVibrationManager::OneShot(int64_t milliseconds, int amplitude)
{
    // Without a vibrator there is nothing to play on; asking the host for a call on no object would
    // throw out of an event's listener.
    if (!_vibrator)
        return;
    Engine::IHost& host = Engine::Host::Get();
    if (_isModernVibroAvailable) {
        const HostValue effect = host.CallStatic(EffectClass, OneShotCommand, {milliseconds, amplitude});
        host.Call(*_vibrator, VibrateCommand, {effect});
    } else {
        // The older call takes just a length, so Light and Heavy feel the same here.
        host.Call(*_vibrator, VibrateCommand, {milliseconds});
    }
}

void AndroidVibrationManager::Waveform(std::vector<int64_t> timings, std::vector<int> amplitudes, int repeat)
{
    if (!_vibrator)
        return;
    Engine::IHost& host = Engine::Host::Get();
    if (_isModernVibroAvailable) {
        // Android rejects a waveform whose two lists differ in length, so timings and amplitudes
        // must be changed together.
        const HostValue effect = host.CallStatic(EffectClass, WaveformCommand,
                                                 {std::move(timings), std::move(amplitudes), repeat});
        host.Call(*_vibrator, VibrateCommand, {effect});
    } else {
        host.Call(*_vibrator, VibrateCommand, {std::move(timings), repeat});
    }
}

} // namespace Utils
