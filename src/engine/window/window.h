#pragma once

#include "engine/math/vectors.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

class Application;
class Renderer;

/// There is no display to open a window on, or it cannot draw with OpenGL ES 3.0. The message is
/// one plain sentence for the person who started the program.
class WindowError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Tolvane";
    /// In pixels of the screen. A window that would not fit the display is made as large as fits, with
    /// the same shape.
    Vec2 size{540, 960};
    bool isResizable = true;
    /// Only Escape reaches the game, as a phone's back key, unless every key is passed on.
    bool passesAllKeys = false;
    /// Samples to a pixel for smooth edges; 1 for none. Fewer are taken when the driver has fewer.
    /// Several samples cost a software driver about a third of a frame, so the game filters instead.
    int samples = 1;
    /// With one sample, smooths edges by a filter over the finished picture instead (Renderer).
    bool filtersEdges = true;
};

/// The program's window, the OpenGL ES 3.0 context that draws into it, and the loop that runs the
/// Application in it. Under SDL_VIDEODRIVER=offscreen it draws the same with no window shown. It
/// hands the mouse to the game as finger 0 (and as Key::Mouse), real touches as fingers from 1 on,
/// and keeps the Device's screen size to the window's size in pixels, high-density screens included.
///
///     Application application(device);
///     Window window({.size = {540, 960}});
///     window.Run(application);
class Window {
public:
    /// Throws WindowError.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Frames until the Application should quit, at its target frame rate. While the window is
    /// minimized the game is paused and no frame runs.
    void Run(Application& application);

    /// One frame: what happened since the last, the Application's frame with its drawing, and showing it.
    /// From then on the Application draws into this window, until the window ends; the Application
    /// must outlive it.
    void Frame(Application& application, float realSeconds);

    /// Hands what happened since the last call to the input feed and the Application.
    void ProcessEvents(Application& application);

    /// In pixels.
    Vec2 DrawableSize() const;
    /// Samples to a pixel that the driver gave.
    int Samples() const;
    std::string DriverName() const;

    Renderer& GetRenderer() { return *_renderer; }

    /// Asks the open window to take this size in points at its next frame; with no window open,
    /// nothing takes it. RequestedSize is the size not yet taken, or zero.
    static void RequestSize(Vec2 points);
    static Vec2 RequestedSize();

private:
    struct Sdl;
    std::unique_ptr<Sdl> _sdl;
    std::unique_ptr<Renderer> _renderer;
    Application* _drawsHere = nullptr;
    bool _passesAllKeys;
    bool _isMinimized = false;
};

} // namespace Engine
