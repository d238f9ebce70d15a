/*
 * Maps a mob colour to its value in the settings, read afresh at each call, so a changed setting
 * shows at the next lookup.
 */
#include "game/services/color_util.h"

namespace Game::Services {

Engine::Color ColorUtil::GetColorValue(Constants::ColorType type) const
{
    switch (type) {
    case Constants::ColorType::First: return _settings.MobColorA;
    case Constants::ColorType::Second: return _settings.MobColorB;
    case Constants::ColorType::Third: return _settings.MobColorC;
    }
    return Engine::Colors::Clear;
}

} // namespace Game::Services
