#pragma once

#include <vector>

namespace Engine {

class ClipMixer;

/// The engine's side of the animation step: the running players, in the order in which they began to
/// run. The Application steps them after the update routines and before late update.
class AnimationLoop {
public:
    void Add(ClipMixer& player);
    void Remove(ClipMixer& player);
    void Step();

private:
    /// A player that leaves leaves a gap, so that a step under way is not disturbed.
    std::vector<ClipMixer*> _players;
    bool _hasGaps = false;
};

} // namespace Engine
