#include "engine/animation/animation_loop.h"

#include "engine/animation/clip_mixer.h"

#include <algorithm>

namespace Engine {

void AnimationLoop::Add(ClipMixer& player)
{
    _players.push_back(&player);
}

void AnimationLoop::Remove(ClipMixer& player)
{
    const auto found = std::find(_players.begin(), _players.end(), &player);
    if (found != _players.end()) {
        *found = nullptr;
        _hasGaps = true;
    }
}

void AnimationLoop::Step()
{
    // Players that begin to run during the step wait for the next one.
    const size_t count = _players.size();
    for (size_t i = 0; i < count; ++i)
        if (ClipMixer* player = _players[i])
            player->StepFrame();
    if (std::exchange(_hasGaps, false))
        std::erase(_players, nullptr);
}

} // namespace Engine
