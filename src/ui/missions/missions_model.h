#pragma once

#include "ui/missions/missions_settings.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// The missions in play: which are active, their points toward the target of their level, and the
/// sequence of claimed missions. It works on the saved progress it is given, which the missions
/// controller saves. A mission that the settings do not list, or an id that no entry has, reads as
/// inactive with no progress and takes no points.
namespace Corvix::Hyper::Features::Missions::Models {

class MissionsModel {
public:
    MissionsModel() = default;

    /// Adds an entry for each mission that the progress has not seen, then activates missions, lowest
    /// level first, until `_totalActiveMissions` are active or none is left.
    void Init(const Configs::MissionsSettings& settings, Data::MissionsUserProgress userProgress);

    bool IsMissionActive(const std::string& id) const;
    /// Its points have reached the target of its level.
    bool IsMissionCompleted(const std::string& id) const;
    void AddMissionPoints(const std::string& id, int64_t points);
    std::string GetMissionDescription(const std::string& id) const;
    /// What its difficulty pays at its level; 0 when the settings have nothing for it.
    int64_t GetMissionReward(const std::string& id) const;
    /// 0..1; a target of no points counts as reached.
    float GetMissionProgress(const std::string& id) const;
    /// Inactive, and not past its mission's last level.
    bool IsMissionAvailable(const Data::MissionProgressData& progress) const;
    const Data::MissionData* GetMissionData(const std::string& id) const;
    const Data::MissionProgressData* GetProgressData(const std::string& id) const;
    const Data::MissionsRewardsData* GetRewardsData(Constants::MissionDifficulty difficulty) const;

    /// Back to 0 points at the next level, inactive, and one more step of the sequence.
    void ClaimMission(const std::string& id);
    void StartNextSequence();
    void ResetProgressByStartLevel() { ResetProgress(Constants::MissionProgressType::ResetByStartLevel); }
    void ResetProgressByStartTournament()
    {
        ResetProgress(Constants::MissionProgressType::ResetByStartTournament);
    }

    const Data::MissionsUserProgress& UserProgress() const { return _userProgress; }
    const std::set<std::string>& ActiveMissions() const { return _activeMissions; }
    int CompletedSequenceSteps() const { return _userProgress.CompletedSteps; }
    int TotalSequenceSteps() const { return _currentSequence ? _currentSequence->_totalSteps : 0; }
    bool IsSequenceCompleted() const { return CompletedSequenceSteps() >= TotalSequenceSteps(); }
    int64_t CurrentSequenceReward() const { return _currentSequence ? _currentSequence->_reward : 0; }
    Game::Data::RewardType CurrentSequenceRewardType() const
    {
        return _currentSequence ? _currentSequence->_rewardType : Game::Data::RewardType::Cash;
    }

private:
    void SelectSequence();
    /// Activates the next mission; false when none is available.
    bool ActivateNextMission();
    void ResetProgress(Constants::MissionProgressType type);
    Data::MissionProgressData* FindProgress(const std::string& id);

    const Configs::MissionsSettings* _settings = nullptr;
    Data::MissionsUserProgress _userProgress;
    std::optional<Data::MissionsSequenceData> _currentSequence;
    std::set<std::string> _activeMissions;
    std::map<std::string, Data::MissionData> _missionsData;
    /// Into the progress's list, in its order; the list does not grow after Init.
    std::vector<std::pair<std::string, size_t>> _progressData;
    std::map<Constants::MissionDifficulty, Data::MissionsRewardsData> _rewardsData;
};

} // namespace Corvix::Hyper::Features::Missions::Models
