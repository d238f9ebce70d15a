#pragma once

#include "engine/model/animation_clip.h"

#include <functional>
#include <memory>

namespace Engine {

/// One clip as a player plays it: its time, speed and weight in the blend. The player that made a state
/// owns it and keeps it for as long as the player lives, so a routine may hold it and wait for its end.
/// Times are seconds of the clip; they run on past the length, so that a looping clip counts its plays.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const AnimationClip> clip) : _clip(std::move(clip)) {}

    const AnimationClip& Clip() const { return *_clip; }
    const std::shared_ptr<const AnimationClip>& ClipHandle() const { return _clip; }
    const std::string& Name() const { return _clip->name; }
    float Length() const { return _clip->length; }

    float Time() const { return _time; }
    /// Jumps there. No event that lies on the way fires; one exactly at the new time still will, and the
    /// clip can end again.
    void SetTime(float seconds);
    /// Time over length: 1 at the end of the first play, 2 at the end of the second.
    float NormalizedTime() const { return _clip->length > 0 ? _time / _clip->length : 1; }
    void SetNormalizedTime(float normalizedTime) { SetTime(normalizedTime * _clip->length); }

    /// 1 is as keyed, 0 holds the pose. Below 0 counts as 0.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed > 0 ? speed : 0; }

    float Weight() const { return _weight; }
    /// Its player wants it: it is fading in or fully in, not fading out or stopped. Only such a state
    /// fires events and ends.
    bool IsPlaying() const { return _targetWeight > 0; }
    /// It has played to its end at least once since it last started.
    bool HasReachedEnd() const { return _time >= _clip->length; }

    /// Called once a play, in the animation step in which the clip reaches its end, after the clip's
    /// events. It may play something else.
    std::function<void()> ended;

private:
    friend class ClipMixer;

    std::shared_ptr<const AnimationClip> _clip;
    float _time = 0;
    float _speed = 1;
    float _weight = 0;
    float _targetWeight = 0;
    /// Weight per second toward the target.
    float _fadeRate = 0;
    /// Events up to here have fired; one exactly here too, unless `_isFromHere`.
    float _firedUntil = 0;
    bool _isFromHere = true;
    bool _hasEnded = false;
    /// Counts jumps, so that the events of a play stop when a callback restarts it.
    int _jumps = 0;
    /// A copy that fades out while the state itself restarts.
    bool _isEcho = false;
};

} // namespace Engine
