#pragma once

/// What is known of the device the game runs on.
namespace Game::Features::Infra::Services {

class DeviceUtil {
public:
    /// No device is taken for a slow one: the governor decides from measured frame rates instead.
    static bool IsSlowDevice() { return false; }
};

} // namespace Game::Features::Infra::Services
