#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The process-wide log. Any thread may write to it. A message may carry "<color=...>" tags, which
/// are part of its text. With no listener, messages go nowhere.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

inline void Info(std::string_view message)
{
    Write(Level::Info, message);
}
inline void Warning(std::string_view message)
{
    Write(Level::Warning, message);
}
inline void Error(std::string_view message)
{
    Write(Level::Error, message);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Info(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Warning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Error(fmt::format(format, first, rest...));
}

/// Hears every message for as long as it lives, on the thread that wrote the message.
/// Calls never overlap.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level, std::string_view);
    std::function<void(Level, std::string_view)> _callback;
};

/// Runs a callback of the game. What it throws is logged as an error, so that the frame goes on.
template <class Callback>
void CatchErrors(Callback&& callback)
{
    try {
        callback();
    } catch (const std::exception& error) {
        Error(error.what());
    }
}

} // namespace Engine::Log
