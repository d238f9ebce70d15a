#pragma once

#include "engine/storage/record.h"
#include "framework/data/reward_data.h"
#include "ui/missions/missions_constants.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The missions' designed data and the player's saved progress. A mission has levels: each level has
/// a target of points, and claiming a complete mission moves it to its next level. An endless mission
/// goes on past its last target, each level needing `_endlessIncrement` more than the one before.
namespace Corvix::Hyper::Features::Missions::Data {

struct MissionData {
    std::string _id;
    std::string _description;
    Constants::MissionDifficulty _difficulty = Constants::MissionDifficulty::Easy;
    Constants::MissionProgressType _progressType = Constants::MissionProgressType::Cumulative;
    bool _isEndless = false;
    int64_t _endlessIncrement = 0;
    /// One per mission level.
    std::vector<int64_t> _targetPoints;

    RECORD_FIELDS(_id, _description, _difficulty, _progressType, _isEndless, _endlessIncrement, _targetPoints)

    const std::string& Id() const { return _id; }
    const std::string& Description() const { return _description; }
    Constants::MissionDifficulty Difficulty() const { return _difficulty; }
    Constants::MissionProgressType ProgressType() const { return _progressType; }
    /// The highest level that can be played: the last target's, or no limit for an endless mission.
    int MaxLevel() const;
    /// The last target beyond the list, plus the increments of an endless mission; 0 with no target.
    int64_t GetTargetPoints(int level) const;
};

/// How many missions make a sequence, and what finishing it pays.
struct MissionsSequenceData {
    int _totalSteps = 0;
    int64_t _reward = 0;
    Game::Data::RewardType _rewardType = Game::Data::RewardType::Cash;

    RECORD_FIELDS(_totalSteps, _reward, _rewardType)
};

/// What a mission of this difficulty pays at each of its levels.
struct MissionsRewardsData {
    Constants::MissionDifficulty _difficulty = Constants::MissionDifficulty::Easy;
    std::vector<int64_t> _rewardsByLevel;

    RECORD_FIELDS(_difficulty, _rewardsByLevel)
};

struct MissionProgressData {
    bool _isActive = false;
    std::string _missionId;
    int _level = 0;
    int64_t _points = 0;

    bool operator==(const MissionProgressData&) const = default;

    RECORD_FIELDS(_isActive, _missionId, _level, _points)
};

/// Saved by the local data service under its full name; one entry for every mission ever seen.
struct MissionsUserProgress {
    static constexpr std::string_view FullTypeName =
        "Corvix.Hyper.Features.Missions.Data.MissionsUserProgress";

    std::vector<MissionProgressData> missionsProgress;
    int CurrentSequence = 0;
    /// Missions claimed in the current sequence.
    int CompletedSteps = 0;

    bool operator==(const MissionsUserProgress&) const = default;

    RECORD_FIELDS(missionsProgress, CurrentSequence, CompletedSteps)
};

} // namespace Corvix::Hyper::Features::Missions::Data
