/*
 * Passes each message to the registered listeners, oldest first, under a lock that registering and
 * leaving also take.
 */
#include "engine/core/log.h"

#include <mutex>
#include <vector>

namespace Engine::Log {
namespace {

// Recursive, so that a callback may itself write to the log.
std::recursive_mutex mutex;
std::vector<Listener*> listeners;

} // namespace

void Write(Level level, std::string_view message)
{
    const std::lock_guard lock(mutex);
    // By index, because a callback that adds a listener may move the vector's storage.
    for (size_t i = 0; i < listeners.size(); ++i)
        listeners[i]->_callback(level, message);
}

Listener::Listener(std::function<void(Level, std::string_view)> callback) : _callback(std::move(callback))
{
    const std::lock_guard lock(mutex);
    listeners.push_back(this);
}

Listener::~Listener()
{
    const std::lock_guard lock(mutex);
    std::erase(listeners, this);
}

} // namespace Engine::Log
