#pragma once

#include "engine/math/color.h"
#include "game/data/settings_record.h"

/// The three mob colours, of ColorType First, Second and Third.
namespace Game::Configs {

struct ColorSettings : SettingsRecord<ColorSettings> {
    Engine::Color MobColorA;
    Engine::Color MobColorB;
    Engine::Color MobColorC;

    RECORD_FIELDS(MobColorA, MobColorB, MobColorC)
};

} // namespace Game::Configs
