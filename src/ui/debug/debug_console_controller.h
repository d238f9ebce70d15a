#pragma once

#include "engine/core/log.h"
#include "framework/essence/controller.h"
#include "ui/debug/debug_console_view.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// Collects the log into the developer console, in the game rather than the authoring tool (whose
/// terminal has it). An error shows the console. Messages may come from any thread: they wait in a
/// queue that the main thread empties into the console's text each frame. The text keeps its last
/// MaxTextLength characters, from the start of a line.
namespace Game::Controllers::Debug {

class DebugConsoleController : public Corvix::Essence::Controller {
public:
    static constexpr size_t MaxTextLength = 6000;

    explicit DebugConsoleController(Views::Debug::DebugConsoleView& view);

protected:
    void OnUpdate(float deltaTime) override;
    void OnDispose() override;

private:
    struct Pending {
        std::mutex mutex;
        std::vector<std::pair<Engine::Log::Level, std::string>> messages;
    };

    void Append(Engine::Log::Level level, const std::string& message);

    Views::Debug::DebugConsoleView& _view;
    std::shared_ptr<Pending> _pending = std::make_shared<Pending>();
    std::optional<Engine::Log::Listener> _listener;
    std::string _text;
};

} // namespace Game::Controllers::Debug
