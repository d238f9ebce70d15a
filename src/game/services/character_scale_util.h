#pragma once

#include "game/data/game_model.h"
#include "game/data/scale_settings.h"

/// The uniform scale of the hero and of the boss at a level. Levels are counted as the hero grows:
/// one a mob. A maximum level of 0 gives the smallest scale rather than a division by zero.
namespace Game::Services {

class ICharacterScaleUtil {
public:
    virtual ~ICharacterScaleUtil() = default;
    virtual float GetScale(int level) const = 0;
    virtual float GetBossScale(int level) const = 0;
};

class CharacterScaleUtil : public ICharacterScaleUtil {
public:
    CharacterScaleUtil(const Configs::ScaleSettings& settings, Models::GameModel& model);

    /// In the first level and in creative levels the largest level is the number of mobs placed so far.
    float GetScale(int level) const override;
    float GetBossScale(int level) const override;

private:
    float GetScaleInternal(int level, int maxLevel, float maxScale) const;

    const Configs::ScaleSettings& _settings;
    Models::GameModel& _model;
};

} // namespace Game::Services
