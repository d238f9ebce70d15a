#pragma once

#include "game/data/settings_record.h"
#include "ui/missions/missions_data.h"

/// The missions on offer, the sequences they make up and their rewards; "settings/MissionsSettings.json".
namespace Corvix::Hyper::Features::Missions::Configs {

struct MissionsSettings : ::Game::Configs::SettingsRecord<MissionsSettings> {
    /// Whether a completed mission is announced.
    bool _enableNotifier = false;
    /// Whether a new mission is drawn among the lowest-level candidates rather than taken in order.
    bool _randomizeMissions = false;
    int _totalActiveMissions = 0;
    std::vector<Data::MissionsSequenceData> _sequencesData;
    std::vector<Data::MissionData> _missionsData;
    std::vector<Data::MissionsRewardsData> _rewardsData;

    RECORD_FIELDS(_enableNotifier, _randomizeMissions, _totalActiveMissions, _sequencesData, _missionsData,
                  _rewardsData)
};

} // namespace Corvix::Hyper::Features::Missions::Configs
