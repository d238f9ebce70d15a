/*
 * Plays clips by name, keeping a list of names that point to the mixer's states. CrossFade does
 * the work for Play too: it sends the other playing named states toward weight 0 and the chosen
 * one toward 1. These methods set only weights and times; the mixer's next step moves the fades on
 * and poses the nodes.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/log.h"
#include "engine/scene/entity.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

ClipPlayer& ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name)
{
    if (!clip)
        throw std::invalid_argument("\"" + GetEntity().Name() + "\" was given no clip for \"" + name + "\"");
    // The name must be read before the clip is moved into StateOf.
    if (name.empty())
        name = clip->name;
    AnimationState& state = StateOf(std::move(clip));
    const auto found =
        std::find_if(_named.begin(), _named.end(), [&](const auto& n) { return n.first == name; });
    if (found != _named.end())
        found->second = &state;
    else
        _named.emplace_back(std::move(name), &state);
    return *this;
}

AnimationState* ClipPlayer::State(const std::string& name) const
{
    const auto found =
        std::find_if(_named.begin(), _named.end(), [&](const auto& n) { return n.first == name; });
    return found == _named.end() ? nullptr : found->second;
}

bool ClipPlayer::Play(const std::string& name)
{
    return CrossFade(name, 0);
}

bool ClipPlayer::CrossFade(const std::string& name, float seconds)
{
    AnimationState* played = State(name);
    if (!played) {
        Log::Warning("\"{}\" has no clip \"{}\".", GetEntity().Name(), name);
        return false;
    }
    // Compares states and not names, since two names for the same clip share one state.
    for (const auto& [other, state] : _named)
        if (state != played && state->IsPlaying()) {
            FadeWeight(*state, 0, seconds);
            // A state cut off at once is rewound; one that fades keeps its time, because it is
            // still seen.
            if (seconds <= 0)
                state->SetTime(0);
        }
    // A finished clip that does not loop starts over. One that is still playing is not restarted
    // by a second Play, and one faded out halfway goes on from where it stands.
    if (!played->IsPlaying() && played->HasReachedEnd() && !played->Clip().isLooping)
        played->SetTime(0);
    FadeWeight(*played, 1, seconds);
    return true;
}

void ClipPlayer::Stop(const std::string& name)
{
    if (AnimationState* state = State(name)) {
        FadeWeight(*state, 0, 0);
        state->SetTime(0);
    }
}

void ClipPlayer::Stop()
{
    for (const auto& [name, state] : _named)
        Stop(name);
}

bool ClipPlayer::IsPlaying(const std::string& name) const
{
    const AnimationState* state = State(name);
    return state && state->IsPlaying();
}

} // namespace Engine
