#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_enums.h"

#include <functional>
#include <string>

/// Watches the level's events from the end of the game's controller tree, where it changes nothing
/// for the controllers before it, and tells the automatic player how each attempt ended.
namespace Autoplay {

class Observer : public Corvix::Essence::Controller {
public:
    Observer();

    /// "won" or the FailType's name, and what came of it: "next" (the next level), "restart" or
    /// "revive"; raised when the attempt's popups are done with.
    std::function<void(const std::string& result, const std::string& after)> attemptEnded;
    /// A run has begun.
    std::function<void()> started;
    /// The level is won; its popups follow.
    std::function<void()> won;
    /// Anything that moves the game on.
    std::function<void()> progressed;
    /// A guide opened, with its index.
    std::function<void(int)> guided;
    /// The boss flew all the way to the end wall of the finish track.
    std::function<void()> reachedEndWall;

private:
    void Finish(const char* after);

    std::string _result;
};

} // namespace Autoplay
