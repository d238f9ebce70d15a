#pragma once

#include "engine/math/curve.h"
#include "game/data/settings_record.h"

/// How big the characters are: ScaleCurve turns a level's fraction of the maximum into a blend from
/// MinScale to the maximum scale. The special extras widen that range for a BigSize character.
namespace Game::Configs {

struct ScaleSettings : SettingsRecord<ScaleSettings> {
    Engine::Curve ScaleCurve;
    float MinScale = 0;
    float MaxScale = 0;
    float MaxBossScale = 0;
    float MaxTutorialScale = 0;
    int MaxLevel = 0;
    float SpecialExtraMinScale = 0;
    float SpecialExtraMaxScale = 0;

    RECORD_FIELDS(ScaleCurve, MinScale, MaxScale, MaxBossScale, MaxTutorialScale, MaxLevel,
                  SpecialExtraMinScale, SpecialExtraMaxScale)
};

} // namespace Game::Configs
