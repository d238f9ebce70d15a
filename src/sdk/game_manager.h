#pragma once

#include "engine/scene/component.h"

#include <functional>

/// The process-wide helper for objects that have no controller: it runs delayed calls and routines on a
/// component that survives scene loads, so they outlive the scene that started them. Whatever such a
/// call touches may have ended by then: wrap it with Engine::Guarded.
///
///     GameManager::Instance()->DelayFunc(0.5f, Guarded(this, [this] { ShowCloseButton(); }));
class GameManager : public Engine::Component {
public:
    using Component::Component;

    /// The last one created; null before the first.
    static GameManager* Instance();

    /// Runs the routine here, then calls back (when given).
    void DelayFunc(Engine::Routine routine, std::function<void()> callBack);
    /// Waits seconds of scaled time, then calls back (when given).
    void DelayFunc(float time, std::function<void()> callBack);

protected:
    void Created() override;
};
