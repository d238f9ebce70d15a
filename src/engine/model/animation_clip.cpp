/*
 * Samples the keyed motion of one node and prepares clips for it. Sample handles position,
 * rotation and scale apart through SampleChannel, which asks Locate for the key and the blend and
 * falls back to the rest pose. Finish must run after the tracks and events are filled, as it
 * orders the events and stretches the length. LoadResource gets a clip by loading its model and
 * searching that by name.
 */
#include "engine/model/animation_clip.h"

#include "engine/core/files.h"
#include "engine/model/model.h"
#include "engine/storage/resources.h"

#include <algorithm>

namespace Engine {
namespace {

/// The key before the time and how far it is to the next, 0..1.
std::pair<size_t, float> Locate(const std::vector<float>& times, float time, bool isStepped)
{
    if (time <= times.front() || times.size() == 1)
        return {0, 0.0f};
    if (time >= times.back())
        return {times.size() - 1, 0.0f};
    // The first key strictly later than the time, so a time right on a key starts that key's span:
    // times 0, 1, 3 at 2 give key 1 and 0.5.
    const size_t next = std::upper_bound(times.begin(), times.end(), time) - times.begin();
    const size_t key = next - 1;
    const float span = times[next] - times[key];
    return {key, isStepped || span <= 0 ? 0.0f : (time - times[key]) / span};
}

template <class T, class Mix>
T SampleChannel(const std::vector<float>& times, const std::vector<T>& values, float time, bool isStepped,
                T rest, Mix mix)
{
    if (times.empty() || values.size() < times.size())
        return rest;
    const auto [key, t] = Locate(times, time, isStepped);
    // Locate gives t = 0 at the last key, where values[key + 1] would lie beyond the end.
    return t == 0 ? values[key] : mix(values[key], values[key + 1], t);
}

} // namespace

NodePose AnimationClip::Sample(const ClipTrack& track, float time, const NodePose& rest)
{
    const auto lerp = [](Vec3 a, Vec3 b, float t) { return a + (b - a) * t; };
    return {SampleChannel(track.positionTimes, track.positions, time, track.isStepped, rest.position, lerp),
            SampleChannel(track.rotationTimes, track.rotations, time, track.isStepped, rest.rotation, Slerp),
            SampleChannel(track.scaleTimes, track.scales, time, track.isStepped, rest.scale, lerp)};
}

void AnimationClip::Finish()
{
    // Stable, so that events of one moment keep the order in which they were written.
    for (size_t i = 1; i < events.size(); ++i)
        for (size_t j = i; j > 0 && events[j - 1].time > events[j].time; --j)
            std::swap(events[j - 1], events[j]);
    // The length only grows: a clip set to 2 seconds with a last key at 1.5 stays at 2.
    for (const ClipTrack& track : tracks)
        for (const auto* times : {&track.positionTimes, &track.rotationTimes, &track.scaleTimes})
            if (!times->empty())
                length = std::max(length, times->back());
    if (!events.empty())
        length = std::max(length, events.back().time);
}

std::shared_ptr<AnimationClip> AnimationClip::LoadResource(const std::string& path)
{
    const size_t mark = path.find('#');
    if (mark == std::string::npos)
        throw FileError(path, "a clip is named as model#clip");
    const auto model = Resources::Load<Model>(path.substr(0, mark));
    if (auto clip = model->FindClip(path.substr(mark + 1)))
        return clip;
    throw FileError(model->path, "there is no clip \"" + path.substr(mark + 1) + "\"");
}

} // namespace Engine
