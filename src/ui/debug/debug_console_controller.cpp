/*
 * Hands log messages from the writers' threads to the main thread through the Pending block, the
 * one thing both sides touch. The listener holds a shared pointer to it and not the controller
 * itself, so the queue lives as long as the callback can use it.
 */
#include "ui/debug/debug_console_controller.h"

#include "engine/core/device.h"

namespace Game::Controllers::Debug {

DebugConsoleController::DebugConsoleController(Views::Debug::DebugConsoleView& view) : _view(view)
{
    _view.ClearClicked.AddListener(this, [this] {
        _text.clear();
        _view.SetText(_text);
    });
    const bool ignoresAll = Engine::Device::Get().isAuthoringTool;
    // The callback runs under the log's lock, on the writer's thread: it only queues.
    _listener.emplace([pending = _pending, ignoresAll](Engine::Log::Level level, std::string_view message) {
        if (ignoresAll)
            return;
        const std::lock_guard lock(pending->mutex);
        pending->messages.emplace_back(level, std::string(message));
    });
}

void DebugConsoleController::OnUpdate(float /*deltaTime*/)
{
    std::vector<std::pair<Engine::Log::Level, std::string>> messages;
    {
        // The lock covers only the swap. Appending under it would block writers, and a message
        // logged meanwhile on this thread would lock the mutex twice.
        const std::lock_guard lock(_pending->mutex);
        messages.swap(_pending->messages);
    }
    if (messages.empty())
        return;
    for (const auto& [level, message] : messages)
        Append(level, message);
    _view.SetText(_text);
}

void DebugConsoleController::Append(Engine::Log::Level level, const std::string& message)
{
    _text += message;
    _text += '\n';
    if (level == Engine::Log::Level::Error)
        _view.Show();
    if (_text.size() > MaxTextLength) {
        // With 6100 characters the cut starts at 100; if the next line break is at 130, 131
        // characters go. A break at the very end is not used, as it would erase everything, so an
        // overlong last message is cut inside its line.
        size_t cut = _text.size() - MaxTextLength;
        if (const size_t line = _text.find('\n', cut); line != std::string::npos && line + 1 < _text.size())
            cut = line + 1;
        _text.erase(0, cut);
    }
}

void DebugConsoleController::OnDispose()
{
    _listener.reset();
}

} // namespace Game::Controllers::Debug
