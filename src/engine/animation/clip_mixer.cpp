/*
 * Blends weighted clip states onto an entity and its descendants, one step at a time. Step works
 * in a fixed order: BeforeStep may change what plays, Advance moves weights and times, CallDue
 * fires events and ends, faded echoes are dropped, and Apply writes the poses. Derived players
 * steer it by setting target weights and times. States are held by pointer and only echoes are
 * ever erased, so a reference from StateOf stays valid while the list grows.
 */
#include "engine/animation/clip_mixer.h"

#include "engine/animation/animation_loop.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AnimationState::SetTime(float seconds)
{
    _time = seconds;
    _firedUntil = seconds;
    _isFromHere = true;
    _hasEnded = false;
    // Tells a CallDue that is in the middle of this state's events to drop the rest, which belong
    // to the play that was left.
    ++_jumps;
}

void ClipMixer::Activated()
{
    PerRun<AnimationLoop>().Add(*this);
}

void ClipMixer::Deactivated()
{
    PerRun<AnimationLoop>().Remove(*this);
}

AnimationState& ClipMixer::StateOf(std::shared_ptr<const AnimationClip> clip)
{
    // Echoes share the clip but are erased once faded, so a caller must not get hold of one.
    for (const auto& state : _states)
        if (!state->_isEcho && state->_clip == clip)
            return *state;
    return *_states.emplace_back(std::make_unique<AnimationState>(std::move(clip)));
}

void ClipMixer::FadeWeight(AnimationState& state, float weight, float seconds)
{
    state._targetWeight = weight;
    if (seconds > 0) {
        // The rate comes from the distance still to go, so a fade takes the full time from any
        // weight: 0.25 to 1 over 0.5 s is 1.5 a second.
        state._fadeRate = std::abs(weight - state._weight) / seconds;
    } else {
        state._weight = weight;
        state._fadeRate = 0;
    }
}

void ClipMixer::LeaveEcho(const AnimationState& state, float seconds)
{
    // A state with no weight shows nothing that could fade, and a fade of no length would end at
    // once.
    if (state._weight <= 0 || seconds <= 0)
        return;
    auto echo = std::make_unique<AnimationState>(state._clip);
    echo->_time = state._time;
    echo->_speed = state._speed;
    echo->_weight = state._weight;
    echo->_isEcho = true;
    FadeWeight(*echo, 0, seconds);
    _states.push_back(std::move(echo));
}

void ClipMixer::StepFrame()
{
    Step(_isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ClipMixer::Step(float seconds)
{
    Log::CatchErrors([this] { BeforeStep(); });

    // Time moves for every state first, so that a state started by a callback begins at its start.
    for (const auto& state : _states)
        Advance(*state, seconds);

    // A callback may add states, so the list is walked by index.
    for (size_t i = 0; i < _states.size(); ++i) {
        // A callback may have stopped this player; the rest of the step is then left out, the pose
        // too.
        if (!IsRunning())
            return;
        // Refers to the state and not to its slot in the list, because a callback that adds a
        // state can move the slots.
        AnimationState& state = *_states[i];
        if (state.IsPlaying() && !state._isEcho)
            CallDue(state);
    }

    std::erase_if(_states, [](const auto& state) { return state->_isEcho && state->_weight <= 0; });
    if (IsRunning())
        Apply();
}

void ClipMixer::Advance(AnimationState& state, float seconds)
{
    if (state._weight != state._targetWeight) {
        // A fade from 0 to 1 over 0.2 s has rate 5, so a step of 0.05 s moves the weight by 0.25.
        // The clamp keeps the last step from passing the target.
        const float step = state._fadeRate * seconds;
        state._weight = state._weight < state._targetWeight
                            ? std::min(state._weight + step, state._targetWeight)
                            : std::max(state._weight - step, state._targetWeight);
        if (state._fadeRate <= 0)
            state._weight = state._targetWeight;
    }
    // A state that is fading out keeps moving until its weight is gone, so it does not freeze
    // during a cross-fade.
    if (state.IsPlaying() || state._weight > 0)
        state._time += seconds * state._speed;
}

bool ClipMixer::CallDue(AnimationState& state)
{
    const AnimationClip& clip = *state._clip;
    const int jumps = state._jumps;
    // Each callback may stop the player, fade this state out or restart it, so this is asked again
    // after every one.
    const auto isStillWanted = [&] { return IsRunning() && state.IsPlaying() && state._jumps == jumps; };

    if (!clip.events.empty() && state._time >= state._firedUntil) {
        float from = state._firedUntil;
        bool isFromHere = state._isFromHere;
        const float to = state._time;
        // What is due, in order. A looping clip passes each event at most once a step.
        std::vector<std::pair<float, const ClipEvent*>> due;
        if (clip.isLooping && clip.length > 0) {
            // Keeps just the last full play, without its starting point. With length 1 and a step
            // from 0.2 to 3.5, the range becomes 2.5 to 3.5, and an event at 0.5 fires for 3.5 but
            // not for 2.5 as well.
            if (from < to - clip.length) {
                from = to - clip.length;
                isFromHere = false;
            }
            // Starts with the play that contains `from`. With length 2 and a step from 1.5 to 2.5,
            // an event at 0.25 gives 0.25 in cycle 0, which is past, and 2.25 in cycle 1, which is
            // due.
            for (float cycle = std::floor(from / clip.length); cycle * clip.length <= to; ++cycle)
                for (const ClipEvent& event : clip.events) {
                    const float at = cycle * clip.length + event.time;
                    if ((at > from || (isFromHere && at == from)) && at <= to)
                        due.emplace_back(at, &event);
                }
        } else {
            for (const ClipEvent& event : clip.events)
                if ((event.time > from || (isFromHere && event.time == from)) && event.time <= to)
                    due.emplace_back(event.time, &event);
        }
        // Stored before the callbacks run, so that a SetTime in one of them is not overwritten.
        state._firedUntil = to;
        state._isFromHere = false;
        for (const auto& [at, event] : due) {
            // Looked up with find, so that an event nobody asked for adds no entry.
            const auto found = _events.find(event->name);
            if (found != _events.end())
                Log::CatchErrors([&] { found->second.Invoke(); });
            if (!isStillWanted())
                return false;
        }
    }

    if (!state._hasEnded && state.HasReachedEnd()) {
        // Set before the call, because a restart from within it clears the flag for the new play.
        state._hasEnded = true;
        if (state.ended) {
            // A copy, because the callback may clear or replace `ended` on this very state, as
            // Animator::Enter does, and that would destroy the function while it runs.
            const auto ended = state.ended;
            Log::CatchErrors(ended);
        }
    }
    return isStillWanted();
}

ClipMixer::Binding* ClipMixer::Bind(const std::string& target)
{
    // Each name is searched for once and the result kept, even when nothing was found. The rest
    // pose is read at that moment, before this mixer first writes to the node. Map entries do not
    // move when the map grows, so pointers to bindings can be kept.
    auto found = _bindings.find(target);
    if (found == _bindings.end()) {
        Entity& self = GetEntity();
        Entity* entity = self.Name() == target ? &self : self.FindDescendant(target);
        Binding binding{entity, {}};
        if (entity)
            binding.rest = {entity->LocalPosition(), entity->LocalRotation(), entity->LocalScale()};
        found = _bindings.emplace(target, binding).first;
    }
    return found->second.entity ? &found->second : nullptr;
}

void ClipMixer::Apply()
{
    struct Sum {
        Binding* binding;
        float weight = 0;
        Vec3 position{0};
        Vec4 rotation{0};
        Vec3 scale{0};
    };
    std::vector<Sum> sums;
    for (const auto& state : _states) {
        const float weight = state->_weight;
        if (weight <= 0)
            continue;
        const AnimationClip& clip = *state->_clip;
        float time = state->_time;
        if (clip.isLooping && clip.length > 0)
            time = std::fmod(time, clip.length);
        for (const ClipTrack& track : clip.tracks) {
            Binding* binding = Bind(track.target);
            if (!binding)
                continue;
            auto sum =
                std::find_if(sums.begin(), sums.end(), [&](const Sum& s) { return s.binding == binding; });
            if (sum == sums.end())
                sum = sums.insert(sums.end(), Sum{binding});
            const NodePose pose = AnimationClip::Sample(track, time, binding->rest);
            Vec4 rotation(pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w);
            // A quaternion and its negative are the same rotation, but added with opposite signs
            // they cancel. Turning each one to the side of the sum avoids that; the first meets a
            // zero sum and is taken as it is.
            if (glm::dot(rotation, sum->rotation) < 0)
                rotation = -rotation;
            sum->weight += weight;
            sum->position += pose.position * weight;
            sum->rotation += rotation * weight;
            sum->scale += pose.scale * weight;
        }
    }
    for (Sum& sum : sums) {
        const NodePose& rest = sum.binding->rest;
        // At a total weight of 0.25 the rest pose supplies 0.75: a clip position of 4 over a rest
        // of 0 gives 1. A total above 1 is divided out below instead.
        if (sum.weight < 1) {
            const float left = 1 - sum.weight;
            Vec4 rotation(rest.rotation.x, rest.rotation.y, rest.rotation.z, rest.rotation.w);
            if (glm::dot(rotation, sum.rotation) < 0)
                rotation = -rotation;
            sum.position += rest.position * left;
            sum.rotation += rotation * left;
            sum.scale += rest.scale * left;
            sum.weight = 1;
        }
        const float length = glm::length(sum.rotation);
        // Rotations that still cancel out have no direction to normalize, so the rest rotation
        // stands in.
        const Quat rotation =
            length > 0 ? Quat(sum.rotation.w, sum.rotation.x, sum.rotation.y, sum.rotation.z) / length
                       : rest.rotation;
        sum.binding->entity->SetLocalPose(sum.position / sum.weight, rotation, sum.scale / sum.weight);
    }
    // A node that nothing moves any more goes back to rest, once; after that it is left alone, for
    // physics or code to move.
    for (Binding* binding : _written)
        if (binding->entity &&
            std::none_of(sums.begin(), sums.end(), [&](const Sum& sum) { return sum.binding == binding; }))
            binding->entity->SetLocalPose(binding->rest.position, binding->rest.rotation,
                                          binding->rest.scale);
    // Replaced only now, since the loop above needs the nodes of the previous pose.
    _written.clear();
    for (const Sum& sum : sums)
        _written.push_back(sum.binding);
}

} // namespace Engine
