/*
 * Decides which missions are active, how far each has come and what it pays. Init copies the
 * settings' lists into maps and indexes the saved entries by position; the other methods then look
 * a mission up by id and join its design with its entry. Points, levels and active flags live in
 * _userProgress, while _activeMissions repeats the ids of the active listed missions, so both must
 * change together. Init has to come first, and a repeated Init starts over from the progress it is
 * given.
 */
#include "ui/missions/missions_model.h"

#include "framework/extensions/list_extensions.h"

#include <algorithm>
#include <limits>

namespace Corvix::Hyper::Features::Missions {

namespace Data {

// Without targets a mission that is not endless gives 0 - 1 = -1, so IsMissionAvailable turns it
// down even at level 0.
int MissionData::MaxLevel() const
{
    return _isEndless ? std::numeric_limits<int>::max() : static_cast<int>(_targetPoints.size()) - 1;
}

int64_t MissionData::GetTargetPoints(int level) const
{
    if (_targetPoints.empty())
        return 0;
    const int last = static_cast<int>(_targetPoints.size()) - 1;
    const int64_t target = Basics::Extensions::GetClamped(_targetPoints, level);
    // With targets 10, 20, 50 and an increment of 25, level 4 of an endless mission needs 50 + 25
    // * (4 - 2) = 100. Widening the level first keeps the arithmetic in 64 bits.
    return _isEndless && level > last ? target + _endlessIncrement * (int64_t{level} - last) : target;
}

} // namespace Data

namespace Models {

using namespace Constants;
using namespace Data;

void MissionsModel::Init(const Configs::MissionsSettings& settings, MissionsUserProgress userProgress)
{
    // Kept by address, so the settings must stay alive as long as the model uses them.
    _settings = &settings;
    _userProgress = std::move(userProgress);
    _missionsData.clear();
    _rewardsData.clear();
    _progressData.clear();
    _activeMissions.clear();
    SelectSequence();

    // try_emplace leaves an existing key alone, so of two missions with one id the first listed
    // counts.
    for (const MissionData& mission : settings._missionsData)
        _missionsData.try_emplace(mission._id, mission);
    for (const MissionsRewardsData& rewards : settings._rewardsData)
        _rewardsData.try_emplace(rewards._difficulty, rewards);

    // A saved id seen twice keeps its first entry.
    std::vector<MissionProgressData>& entries = _userProgress.missionsProgress;
    std::set<std::string> seen;
    for (size_t i = 0; i < entries.size(); ++i)
        if (seen.insert(entries[i]._missionId).second)
            _progressData.emplace_back(entries[i]._missionId, i);
    for (const MissionData& mission : settings._missionsData)
        if (seen.insert(mission._id).second) {
            entries.push_back({._isActive = false, ._missionId = mission._id, ._level = 0, ._points = 0});
            // A position rather than a pointer, since a later push_back may move the whole list.
            _progressData.emplace_back(mission._id, entries.size() - 1);
        }

    // Saved active missions are kept even when they outnumber _totalActiveMissions. One that the
    // settings do not list stays out of the set and takes up no place.
    for (const auto& [id, index] : _progressData)
        if (entries[index]._isActive && _missionsData.contains(id))
            _activeMissions.insert(id);
    // Each round turns one inactive entry active, so the loop ends even when fewer missions are
    // available than asked for.
    while (static_cast<int>(_activeMissions.size()) < settings._totalActiveMissions &&
           ActivateNextMission()) {
    }
}

void MissionsModel::SelectSequence()
{
    _currentSequence.reset();
    if (_settings && !_settings->_sequencesData.empty())
        _currentSequence =
            Basics::Extensions::GetClamped(_settings->_sequencesData, _userProgress.CurrentSequence);
}

bool MissionsModel::ActivateNextMission()
{
    // By level, and in map order within a level.
    std::vector<std::pair<int, size_t>> order;
    for (size_t at = 0; at < _progressData.size(); ++at) {
        const MissionProgressData& entry = _userProgress.missionsProgress[_progressData[at].second];
        if (IsMissionAvailable(entry))
            order.emplace_back(entry._level, at);
    }
    if (order.empty())
        return false;
    // Pairs compare by level, then by position: (1, 0), (0, 2), (0, 1) becomes (0, 1), (0, 2), (1,
    // 0).
    std::ranges::sort(order);
    std::vector<MissionProgressData*> candidates;
    for (const auto& [level, at] : order)
        candidates.push_back(&_userProgress.missionsProgress[_progressData[at].second]);

    MissionProgressData* chosen = candidates.front();
    // _settings cannot be null here, because _progressData is filled only after Init has set it.
    if (_settings->_randomizeMissions) {
        std::vector<MissionProgressData*> lowest;
        for (MissionProgressData* entry : candidates)
            if (entry->_level == chosen->_level)
                lowest.push_back(entry);
        chosen = Basics::Extensions::GetRandom(lowest, 0);
    }
    chosen->_isActive = true;
    _activeMissions.insert(chosen->_missionId);
    return true;
}

bool MissionsModel::IsMissionActive(const std::string& id) const
{
    return _activeMissions.contains(id);
}

bool MissionsModel::IsMissionCompleted(const std::string& id) const
{
    return GetProgressData(id) && GetMissionData(id) && GetMissionProgress(id) >= 1;
}

// Neither caps the points at the target nor asks whether the mission is active; GetMissionProgress
// does the capping when it reads them.
void MissionsModel::AddMissionPoints(const std::string& id, int64_t points)
{
    if (MissionProgressData* entry = FindProgress(id))
        entry->_points += points;
}

std::string MissionsModel::GetMissionDescription(const std::string& id) const
{
    const MissionData* mission = GetMissionData(id);
    return mission ? mission->_description : std::string();
}

int64_t MissionsModel::GetMissionReward(const std::string& id) const
{
    const MissionData* mission = GetMissionData(id);
    const MissionProgressData* entry = GetProgressData(id);
    if (!mission || !entry)
        return 0;
    // The entry's present level picks the reward and ClaimMission raises that level, so read the
    // reward before claiming.
    const MissionsRewardsData* rewards = GetRewardsData(mission->_difficulty);
    return rewards && !rewards->_rewardsByLevel.empty()
               ? Basics::Extensions::GetClamped(rewards->_rewardsByLevel, entry->_level)
               : 0;
}

float MissionsModel::GetMissionProgress(const std::string& id) const
{
    const MissionData* mission = GetMissionData(id);
    const MissionProgressData* entry = GetProgressData(id);
    if (!mission || !entry)
        return 0;
    const int64_t target = mission->GetTargetPoints(entry->_level);
    // Covers a mission with no targets and keeps zero out of the division below.
    if (target <= 0)
        return 1;
    return std::clamp(static_cast<float>(entry->_points) / static_cast<float>(target), 0.0f, 1.0f);
}

bool MissionsModel::IsMissionAvailable(const MissionProgressData& progress) const
{
    const MissionData* mission = GetMissionData(progress._missionId);
    return mission && !progress._isActive && progress._level <= mission->MaxLevel();
}

const MissionData* MissionsModel::GetMissionData(const std::string& id) const
{
    const auto found = _missionsData.find(id);
    return found == _missionsData.end() ? nullptr : &found->second;
}

const MissionProgressData* MissionsModel::GetProgressData(const std::string& id) const
{
    return const_cast<MissionsModel*>(this)->FindProgress(id);
}

// The pointer goes into the saved list itself, so writes through it change the progress, and it is
// good only until the next Init.
MissionProgressData* MissionsModel::FindProgress(const std::string& id)
{
    for (const auto& [key, index] : _progressData)
        if (key == id)
            return &_userProgress.missionsProgress[index];
    return nullptr;
}

const MissionsRewardsData* MissionsModel::GetRewardsData(MissionDifficulty difficulty) const
{
    const auto found = _rewardsData.find(difficulty);
    return found == _rewardsData.end() ? nullptr : &found->second;
}

// Takes the claim as given, without checking that the target is reached. It erases from the set
// that ActiveMissions returns by reference, so do not call it while looping over that set.
void MissionsModel::ClaimMission(const std::string& id)
{
    MissionProgressData* entry = FindProgress(id);
    if (!entry)
        return;
    entry->_points = 0;
    entry->_isActive = false;
    ++entry->_level;
    _activeMissions.erase(id);
    ++_userProgress.CompletedSteps;
}

void MissionsModel::StartNextSequence()
{
    ++_userProgress.CurrentSequence;
    SelectSequence();
}

void MissionsModel::ResetProgress(MissionProgressType type)
{
    // Only active missions lose their points; levels stay as they are.
    for (const std::string& id : _activeMissions) {
        const MissionData* mission = GetMissionData(id);
        MissionProgressData* entry = FindProgress(id);
        if (mission && entry && mission->_progressType == type)
            entry->_points = 0;
    }
}

} // namespace Models
} // namespace Corvix::Hyper::Features::Missions
