#pragma once

#include "engine/math/vectors.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// The local pose of one node: where it stands in its parent, how it is turned and sized.
struct NodePose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

/// The keys of one node, found by name under whatever plays the clip. Times are seconds from the start
/// of the clip, rising; a channel without keys leaves that part of the pose at rest.
struct ClipTrack {
    std::string target;
    std::vector<float> positionTimes;
    std::vector<Vec3> positions;
    std::vector<float> rotationTimes;
    std::vector<Quat> rotations;
    std::vector<float> scaleTimes;
    std::vector<Vec3> scales;
    /// Keys hold until the next one instead of blending into it.
    bool isStepped = false;
};

/// A named moment of a clip, such as "OnPunchDamage", in seconds from its start.
struct ClipEvent {
    float time = 0;
    std::string name;
};

/// Keyed motion of a hierarchy of nodes, with named events. Clips come from model files or are built in
/// code; they are shared and never change once loaded. Load one by "model#clip", for instance
/// Resources::Load<AnimationClip>("stickman_hero#PunchLeft").
class AnimationClip {
public:
    std::string name;
    /// Seconds; never below the last key.
    float length = 0;
    bool isLooping = false;
    std::vector<ClipTrack> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;

    /// The track's pose at a time in seconds, held at the ends.
    static NodePose Sample(const ClipTrack& track, float time, const NodePose& rest);

    /// Sorts the events and makes the length cover every key and event.
    void Finish();

    static std::shared_ptr<AnimationClip> LoadResource(const std::string& path);
};

} // namespace Engine
