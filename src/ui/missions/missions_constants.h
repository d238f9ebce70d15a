#pragma once

#include "framework/essence/corvix_event.h"

#include <cstdint>
#include <string>

/// The missions module's enumerations and its event table. Nothing in the game raises these events
/// yet; a feature that counts toward a mission raises MissionUpdated with the points it earned.
namespace Corvix::Hyper::Features::Missions::Constants {

enum class MissionDifficulty { Easy = 0, Medium = 1, Hard = 2 };

/// When a mission's points go back to 0 before it is complete.
enum class MissionProgressType { Cumulative = 0, ResetByStartLevel = 1, ResetByStartTournament = 2 };

/// Points earned toward one mission.
struct MissionsStepUpdateData {
    std::string Id;
    int64_t Points = 0;
};

class MissionsEvents {
public:
    MissionsEvents() = default;

    static inline const Essence::CorvixEvent<> OpenMissions;
    static inline const Essence::CorvixEvent<> StartNewSequence;
    static inline const Essence::CorvixEvent<MissionsStepUpdateData> MissionUpdated;
    /// The id of the mission whose points have reached its target.
    static inline const Essence::CorvixEvent<std::string> MissionCompleted;
};

} // namespace Corvix::Hyper::Features::Missions::Constants
