/*
 * Opens an SDL window with an OpenGL ES 3 context and drives the Application in it. The
 * constructor settles the video driver, then the window, context and renderer in that order, and
 * throws at a step that fails. Run repeats Frame, which takes events, lets the Application draw
 * through a callback to the renderer, and swaps the picture in. Mouse and touch positions pass
 * through Sdl::ToPixels, so the game sees pixels counted up from the bottom left. A requested size
 * waits in one static until ProcessEvents takes it.
 */
#include "engine/window/window.h"

#include "engine/app/application.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

namespace Engine {
namespace {

constexpr const char* NoDisplay = "There is no display to open the window on. Set DISPLAY, or "
                                  "SDL_VIDEODRIVER=offscreen to draw with no window.";

/// SDL's drivers that draw without a display: fine when asked for, a sign of no display otherwise.
bool IsHeadless(const char* driver)
{
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

std::optional<Key> KeyOf(SDL_Keycode code, bool passesAllKeys)
{
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK)
        return Key::Escape;
    if (!passesAllKeys)
        return std::nullopt;
    switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_LGUI: return Key::LeftCommand;
    case SDLK_F1: return Key::F1;
    case SDLK_F2: return Key::F2;
    case SDLK_F3: return Key::F3;
    case SDLK_F4: return Key::F4;
    case SDLK_F5: return Key::F5;
    case SDLK_F6: return Key::F6;
    default: break;
    }
    // Letters come as their small letter, as Key('a') wants.
    if (code > ' ' && code < 127)
        return static_cast<Key>(code);
    return std::nullopt;
}

/// The largest size of the same shape as `wanted` that fits into `room`.
Vec2 Fitted(Vec2 wanted, Vec2 room)
{
    // The 1 keeps a window from being enlarged. For 540x960 in a room of 1280x720 the height
    // decides: 720 / 960 = 0.75, which gives 405x720.
    const float scale = std::min({1.0f, DivideOr(room.x, wanted.x, 1), DivideOr(room.y, wanted.y, 1)});
    return glm::floor(wanted * scale);
}

} // namespace

struct Window::Sdl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    /// Real touches, by SDL's finger, as the game's fingers.
    std::map<SDL_FingerID, int> fingers;

    // The context goes before the window it was made for. Either may be null, since this also runs
    // when the Window constructor throws halfway.
    ~Sdl()
    {
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
    }

    Vec2 WindowSize() const
    {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        return {width, height};
    }

    Vec2 PixelSize() const
    {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        return {width, height};
    }

    /// From the window's points, down from the top left, to pixels up from the bottom left.
    Vec2 ToPixels(Vec2 point) const
    {
        // The two sizes differ on a high-density screen. With 540x960 points on 1080x1920 pixels
        // the scale is 2, and the point (0, 0) becomes (1, 1919): the half aims at the middle of
        // the point. The lower bound of 1 avoids dividing by an empty window's size.
        const Vec2 scale = PixelSize() / glm::max(WindowSize(), Vec2(1));
        return {(point.x + 0.5f) * scale.x, PixelSize().y - (point.y + 0.5f) * scale.y};
    }

    // Gives a new touch the lowest number from 1 up that no other touch holds, and remembers it
    // until the finger lifts. With 1 and 2 down, lifting 1 makes the next touch 1 again.
    int FingerOf(SDL_FingerID id)
    {
        if (const auto found = fingers.find(id); found != fingers.end())
            return found->second;
        int finger = 1;
        while (std::ranges::any_of(fingers, [finger](const auto& entry) { return entry.second == finger; }))
            ++finger;
        return fingers[id] = finger;
    }
};

Window::Window(const WindowOptions& options)
    : _sdl(std::make_unique<Sdl>()), _passesAllKeys(options.passesAllKeys)
{
    // Kept for the check below, which accepts a headless driver only if it was asked for by name.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
#ifdef __linux__
    // Asked for neither a display nor a driver, SDL's attempts would only print their own complaints.
    if (!asked && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        throw WindowError(NoDisplay);
    if (!asked && !std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
    // SDL would otherwise repeat a touch as a mouse event, and the game would get finger 0 beside
    // the real finger, or the reverse for the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw WindowError(fmt::format("There is no display to open the window on ({}).", SDL_GetError()));
    // SDL's video and the graphics driver stay loaded until the process ends, whatever windows come
    // and go: the driver keeps state of its own that does not survive being unloaded and loaded again.
    static const bool isDriverLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    // The load is tried once in the process and its result kept, so after a failure later windows
    // throw here too.
    if (!isDriverLoaded)
        throw WindowError(fmt::format("This display cannot draw with OpenGL ES 3.0 ({}).", SDL_GetError()));
    const char* driver = SDL_GetCurrentVideoDriver();
    if (IsHeadless(driver) && !(asked && std::strcmp(asked, driver) == 0))
        throw WindowError(NoDisplay);

    Vec2 size = options.size;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && !IsHeadless(driver))
        size = Fitted(size, {usable.w, usable.h});

    // SDL reads the attributes while it makes the window and context, so they are set before both.
    const auto open = [&]() {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        // The renderer takes the samples itself, and resolves them onto a plain screen.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.isResizable)
            flags |= SDL_WINDOW_RESIZABLE;
        _sdl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(size.x), static_cast<int>(size.y), flags);
        if (_sdl->window)
            _sdl->context = SDL_GL_CreateContext(_sdl->window);
        // A window without a context is of no use. It is nulled as well, or ~Sdl would destroy it
        // a second time.
        if (_sdl->window && !_sdl->context) {
            SDL_DestroyWindow(_sdl->window);
            _sdl->window = nullptr;
        }
        return _sdl->context != nullptr;
    };
    if (!open())
        throw WindowError(std::string("This display cannot draw with OpenGL ES 3.0: ") + SDL_GetError());
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // The prefix test also proves that ten characters are there, so version[10] is at worst the
    // terminator, which fails as less than '3'. "OpenGL ES 3.2" passes; "OpenGL ES 2.0" and a
    // desktop version such as "4.6" do not.
    if (!version || std::strncmp(version, "OpenGL ES ", 10) != 0 || version[10] < '3')
        throw WindowError(std::string("This display cannot draw with OpenGL ES 3.0; it offers ") +
                          (version ? version : "nothing"));
    // Asks the swap to wait for the display. A driver may refuse, and then the delay in Run alone
    // holds the frame rate.
    SDL_GL_SetSwapInterval(1);
    _renderer = std::make_unique<Renderer>(options.samples, options.filtersEdges);
    Log::Info("Drawing with {} through {}, {} samples to a pixel, on {}x{} pixels",
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)), driver, _renderer->Samples(),
              DrawableSize().x, DrawableSize().y);
    // Set here too, so that the size is known before the first events are processed.
    Device::Get().screenSize = DrawableSize();
}

Window::~Window()
{
    // The callback given to the Application holds this window, so it is taken back before the
    // window goes.
    if (_drawsHere)
        _drawsHere->SetDrawing(nullptr);
    // The renderer goes while the context still exists; _sdl deletes that afterwards.
    _renderer.reset();
}

Vec2 Window::DrawableSize() const
{
    return _sdl->PixelSize();
}

int Window::Samples() const
{
    return _renderer->Samples();
}

std::string Window::DriverName() const
{
    return SDL_GetCurrentVideoDriver();
}

namespace {

// Shared by the static functions, which have no window to keep it in. It starts at zero, which
// stands for no request.
Vec2& RequestedWindowSize()
{
    static Vec2 size;
    return size;
}

} // namespace

void Window::RequestSize(Vec2 points)
{
    RequestedWindowSize() = points;
}

Vec2 Window::RequestedSize()
{
    return RequestedWindowSize();
}

void Window::ProcessEvents(Application& application)
{
    // The reference reaches the shared request, so clearing it below marks it as taken. A size
    // under 1 either way is not applied.
    if (Vec2& wanted = RequestedWindowSize(); wanted.x >= 1 && wanted.y >= 1) {
        SDL_SetWindowSize(_sdl->window, static_cast<int>(wanted.x), static_cast<int>(wanted.y));
        wanted = {};
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: Device::Get().Quit(); break;
        case SDL_APP_WILLENTERBACKGROUND: application.SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: application.SetPaused(false); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: application.SetFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: application.SetFocus(false); break;
            case SDL_WINDOWEVENT_MINIMIZED:
                _isMinimized = true;
                application.SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            // A minimized window can come back straight to maximized, so this ends the pause as
            // well.
            case SDL_WINDOWEVENT_MAXIMIZED:
                _isMinimized = false;
                application.SetPaused(false);
                break;
            default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            {
                const Vec2 at = _sdl->ToPixels({event.button.x, event.button.y});
                // The position goes in ahead of the press or release, so the feed already has the
                // new place when the button changes.
                InputFeed::MouseMove(at);
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    InputFeed::KeyDown(Key::Mouse);
                    InputFeed::TouchDown(at);
                } else {
                    InputFeed::KeyUp(Key::Mouse);
                    InputFeed::TouchUp(at);
                }
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                break;
            {
                const Vec2 at = _sdl->ToPixels({event.motion.x, event.motion.y});
                InputFeed::MouseMove(at);
                // Moving with the button up only moves the mouse; finger 0 drags while the left
                // button is held.
                if (event.motion.state & SDL_BUTTON_LMASK)
                    InputFeed::TouchMove(at);
            }
            break;
        case SDL_MOUSEWHEEL:
            // SDL gives opposite signs for a flipped wheel, and the factor of -1 turns them back.
            if (event.wheel.which != SDL_TOUCH_MOUSEID)
                InputFeed::MouseWheel(event.wheel.preciseY *
                                      (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives touches as fractions of the window, so (0.5, 0.5) in 540x960 is first made
            // the point (270, 480).
            const Vec2 at = _sdl->ToPixels(Vec2(event.tfinger.x, event.tfinger.y) * _sdl->WindowSize());
            const int finger = _sdl->FingerOf(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN)
                InputFeed::TouchDown(at, finger);
            else if (event.type == SDL_FINGERMOTION)
                InputFeed::TouchMove(at, finger);
            else {
                InputFeed::TouchUp(at, finger);
                // Forgetting the finger frees its number, so this has to follow the TouchUp that
                // uses it.
                _sdl->fingers.erase(event.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends repeats; the game gets just the first press.
            if (event.key.repeat)
                break;
            if (const auto key = KeyOf(event.key.keysym.sym, _passesAllKeys))
                event.type == SDL_KEYDOWN ? InputFeed::KeyDown(*key) : InputFeed::KeyUp(*key);
            break;
        default: break;
        }
    }
    // Read after the queue is empty, so a resize from the request or from the user counts in the
    // coming frame.
    Device::Get().screenSize = DrawableSize();
}

void Window::Frame(Application& application, float realSeconds)
{
    ProcessEvents(application);
    _drawsHere = &application;
    application.SetDrawing([this] { _renderer->Draw(); });
    application.Frame(realSeconds);
    SDL_GL_SwapWindow(_sdl->window);
}

void Window::Run(Application& application)
{
    const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    // Kept in double, because a float near 1,000,000 seconds moves in steps of 0.0625 s, longer
    // than a frame. Only the difference becomes a float.
    const auto now = [tick] { return static_cast<double>(SDL_GetPerformanceCounter()) * tick; };
    double last = now();
    while (!application.ShouldQuit()) {
        if (_isMinimized) {
            // With no event to fill, SDL leaves what arrives in the queue for ProcessEvents. The
            // 100 ms limit lets the loop look at ShouldQuit again.
            SDL_WaitEventTimeout(nullptr, 100);
            ProcessEvents(application);
            // Keeps the minimized time out of the next frame's step.
            last = now();
            continue;
        }
        const double start = now();
        // The step runs from one frame's start to the next, the wait included.
        Frame(application, static_cast<float>(start - last));
        last = start;
        // Waits out the rest of the frame, unless showing it has already waited for the display.
        const double frameTime = 1.0 / std::max(Time::TargetFrameRate(), 1);
        // At a target of 60 a frame has 16.7 ms. If 6.2 ms are used, about 10.5 remain and the
        // delay is cut to 10 whole milliseconds; a remainder of 1 ms or less is not waited for.
        const double left = frameTime - (now() - start);
        if (left > 0.001)
            SDL_Delay(static_cast<Uint32>(left * 1000));
    }
}

} // namespace Engine
