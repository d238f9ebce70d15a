/*
 * Keeps each attempt's result in _result from the win or failure until a next, restart or revive
 * event passes it to attemptEnded. Callbacks are optional, each tested just before its call.
 */
#include "observer.h"

#include "engine/core/enum_name.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

using namespace Game::Constants;

namespace Autoplay {

Observer::Observer()
{
    // Listeners copy this local, which ends with the constructor; progressed is read at each
    // event, so it may be set later.
    const auto moved = [this] {
        if (progressed)
            progressed();
    };
    for (const auto* key : {&LevelEvents::Load, &LevelEvents::Respawn})
        AddListener(*key, moved);
    // A start while a result is still held counts as progress, not as a new run.
    AddListener(LevelEvents::Started, [this, moved] {
        moved();
        if (started && _result.empty())
            started();
    });
    AddListener(LevelEvents::Completed, [this, moved] {
        _result = "won";
        moved();
        if (won)
            won();
    });
    AddListener(Events::LevelFailed, [this, moved](FailType failType) {
        _result = Engine::EnumName(failType);
        moved();
    });
    // The win's popups end in the next level, a loss in a restart or a revive.
    AddListener(LevelEvents::Next, [this] { Finish("next"); });
    AddListener(LevelEvents::Restart, [this] { Finish("restart"); });
    AddListener(Events::Revive, [this](FailType) { Finish("revive"); });
    AddListener(Events::FinishWallReached, [this] {
        if (reachedEndWall)
            reachedEndWall();
    });
    AddListener(Events::PopupGuide, [this](int guide) {
        if (guided)
            guided(guide);
    });
}

void Observer::Finish(const char* after)
{
    if (progressed)
        progressed();
    // A restart in mid-run has no result to report.
    if (_result.empty())
        return;
    // Empties _result before the callback runs, so a second closing event reports nothing.
    if (attemptEnded)
        attemptEnded(std::exchange(_result, {}), after);
}

} // namespace Autoplay
