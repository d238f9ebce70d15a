#pragma once

#include "game/data/payload_records.h"
#include "game/data/settings_record.h"

#include <vector>

/// The clips of the hero, the boss and the big boss, each by the trigger that plays it.
namespace Game::Configs {

class AnimationSettings : public SettingsRecord<AnimationSettings> {
public:
    const std::vector<DataTypes::AnimationData>& HeroAnimationData() const { return _heroAnimationData; }
    const std::vector<DataTypes::AnimationData>& BossAnimationData() const { return _bossAnimationData; }
    const std::vector<DataTypes::AnimationData>& BigBossAnimationData() const
    {
        return _bigBossAnimationData;
    }

    std::vector<DataTypes::AnimationData> _heroAnimationData;
    std::vector<DataTypes::AnimationData> _bossAnimationData;
    std::vector<DataTypes::AnimationData> _bigBossAnimationData;

    RECORD_FIELDS(_heroAnimationData, _bossAnimationData, _bigBossAnimationData)
};

} // namespace Game::Configs
