#pragma once

#include "engine/scene/object_template.h"
#include "game/data/settings_record.h"

namespace Game::Views::Canvas {
class LevelsProgressRegularPointView;
class LevelsProgressBonusPointView;
class LevelsProgressBossPointView;
} // namespace Game::Views::Canvas

/// The strip of level points shown before a run. Levels count from 0; the pulse runs on unscaled time.
/// The three point templates are not in the file: the scene sets them when it loads the record.
namespace Game::Configs {

struct LevelsProgressSettings : SettingsRecord<LevelsProgressSettings> {
    /// The strip shows from this Level on; at least LevelsInBar / 2, so that no slot before the first
    /// level is shown.
    int AvailableFromLevel = 0;
    int LevelsInBar = 0;
    /// Radians per second.
    float PulseSpeed = 0;
    /// The current point's extra scale at the top of its pulse.
    float PulseAmplitude = 0;
    Engine::ObjectTemplate<Views::Canvas::LevelsProgressRegularPointView> RegularPointTemplate;
    Engine::ObjectTemplate<Views::Canvas::LevelsProgressBonusPointView> BonusPointTemplate;
    Engine::ObjectTemplate<Views::Canvas::LevelsProgressBossPointView> BossPointTemplate;

    RECORD_FIELDS(AvailableFromLevel, LevelsInBar, PulseSpeed, PulseAmplitude)
};

} // namespace Game::Configs
