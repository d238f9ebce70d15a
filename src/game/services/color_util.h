#pragma once

#include "engine/math/color.h"
#include "game/data/color_settings.h"
#include "game/data/game_enums.h"

/// The colour value of a mob colour.
namespace Game::Services {

class ColorUtil {
public:
    explicit ColorUtil(const Configs::ColorSettings& settings) : _settings(settings) {}

    /// Transparent black for a value outside the enumeration.
    Engine::Color GetColorValue(Constants::ColorType type) const;

private:
    const Configs::ColorSettings& _settings;
};

} // namespace Game::Services
