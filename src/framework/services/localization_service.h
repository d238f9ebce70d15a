#pragma once

/// The kit's place for a localization service. It holds nothing yet: the game's texts are applied by
/// its own localization controller.
namespace Corvix::Hyper::Game::Services {

class LocalizationService {
public:
    LocalizationService() = default;
};

} // namespace Corvix::Hyper::Game::Services
