#pragma once

#include "engine/core/device.h"

#include <functional>

namespace Engine {

/// One run of the engine: while it lives there are scenes, clocks and preferences, and it takes them
/// through their frames. It needs no window and no sound card, and only one exists at a time.
///
///     Application application({.assetsFolder = "assets"});
///     Scenes::Load("Loader", LoadMode::Single);
///     while (!application.ShouldQuit())
///         application.Frame(1.0f / 60);
class Application {
public:
    explicit Application(Device device);
    /// Tells the components that it is quitting, destroys every scene and flushes the preferences.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs one frame that comes the given real time after the last. The preferences are flushed
    /// once a second of real time, so that a crash or a kill loses at most the last second's changes.
    void Frame(float realSeconds);

    /// What draws the frame, called at its drawing step, after late update and before the routines
    /// that wait for the end of the frame. A window sets it; with none, nothing is drawn.
    void SetDrawing(std::function<void()> draw) { _draw = std::move(draw); }

    void SetFocus(bool hasFocus);
    void SetPaused(bool isPaused);

    /// The game has asked to quit, or the process has been asked to.
    bool ShouldQuit() const;

    /// From now on SIGINT and SIGTERM only make ShouldQuit true, so that the run ends in good order.
    static void QuitOnSignals();

private:
    bool _hasFocus = true;
    bool _isPaused = false;
    float _sinceFlush = 0;
    std::function<void()> _draw;
};

} // namespace Engine
