/*
 * Turns a level into a uniform scale: its share of a maximum level goes through the settings'
 * curve, and the result blends between a smallest and a largest scale. GetScale chooses the
 * maximums by the kind of level being played, while GetBossScale takes them from the settings
 * whatever the level.
 */
#include "game/services/character_scale_util.h"

#include "engine/math/numbers.h"

namespace Game::Services {

using Constants::LevelType;

CharacterScaleUtil::CharacterScaleUtil(const Configs::ScaleSettings& settings, Models::GameModel& model)
    : _settings(settings), _model(model)
{}

float CharacterScaleUtil::GetScale(int level) const
{
    if (_model.LevelType == LevelType::Creative)
        return GetScaleInternal(level, _model.MaxMobsInLevel, _settings.MaxScale);
    // Level counts from 0, so this is the first regular level, which has a largest scale of its
    // own.
    if (_model.LevelType == LevelType::Regular && _model.Level == 0)
        return GetScaleInternal(level, _model.MaxMobsInLevel, _settings.MaxTutorialScale);
    return GetScaleInternal(level, _settings.MaxLevel, _settings.MaxScale);
}

float CharacterScaleUtil::GetBossScale(int level) const
{
    return GetScaleInternal(level, _settings.MaxLevel, _settings.MaxBossScale);
}

float CharacterScaleUtil::GetScaleInternal(int level, int maxLevel, float maxScale) const
{
    const float t = _settings.ScaleCurve.Evaluate(
        Engine::DivideOr(static_cast<float>(level), static_cast<float>(maxLevel), 0));
    // The ability enlarges the boss as well as the hero, since both come through here. With scales
    // of 1 to 3 and extras of 0.5 and 1, a t of 0.5 gives 2.75 instead of 2.
    if (_model.CurSpecialAbility == Models::SpecialAbility::BigSize)
        return Engine::Lerp(_settings.MinScale + _settings.SpecialExtraMinScale,
                            _settings.SpecialExtraMaxScale + maxScale, t);
    return Engine::Lerp(_settings.MinScale, maxScale, t);
}

} // namespace Game::Services
