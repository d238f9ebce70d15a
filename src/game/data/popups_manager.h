#pragma once

#include "engine/core/routine.h"
#include "game/data/popup_data.h"

#include <memory>

/// How the game asks for a full-screen popup: by its type, optionally with a payload, and, when it
/// wants to, waiting until the popup closes. The popup manager implements it; nobody else holds a popup.
namespace Game::Constants {

/// The numbers are kept for good. PlayerProgress and SkinShop have no popup of the manager.
enum class PopupType {
    Win,
    ChestRoom,
    Skin,
    PlayerProgress,
    Revive,
    SkinShop,
    FreeUpgrade,
    Settings,
    LimitedOffer
};

} // namespace Game::Constants

namespace Game::Services {

/// How one showing of a popup ended: it completes once, with true when the popup's view hid and false
/// when the popup declined to show. Copies share the one result. A routine waits for it and reads the
/// result in one go; the wait is asked at once and then once a frame.
///
///     const bool closed = co_await popups.ShowPopupAsync(PopupType::Win);
class PopupCloseTask {
public:
    static PopupCloseTask Completed(bool result)
    {
        PopupCloseTask task;
        task._state->isCompleted = true;
        task._state->result = result;
        return task;
    }

    bool IsCompleted() const { return _state->isCompleted; }
    /// False until completed.
    bool Result() const { return _state->result; }

    struct Awaiter;
    Awaiter operator co_await() const;

private:
    friend class PopupCloseSource;
    struct State {
        bool isCompleted = false;
        bool result = false;
    };
    PopupCloseTask() : _state(std::make_shared<State>()) {}

    std::shared_ptr<State> _state;
};

struct PopupCloseTask::Awaiter {
    std::shared_ptr<const State> state;
    Engine::Wait wait;
    bool await_ready() const { return state->isCompleted; }
    void await_suspend(Engine::Routine::Frame frame) { wait.await_suspend(frame); }
    bool await_resume() const { return state->result; }
};

inline PopupCloseTask::Awaiter PopupCloseTask::operator co_await() const
{
    return {_state, Engine::WaitUntil([state = _state] { return state->isCompleted; })};
}

/// Completes its task: the first result stands.
class PopupCloseSource {
public:
    PopupCloseTask Task() const { return _task; }
    void SetResult(bool result)
    {
        if (_task.IsCompleted())
            return;
        _task._state->result = result;
        _task._state->isCompleted = true;
    }

private:
    PopupCloseTask _task;
};

/// Shows popups by type. Payloads are shared, so a routine may hold one past its first wait; none is
/// allowed. A type that has no popup logs a warning and shows nothing.
class IPopupsManager {
public:
    virtual ~IPopupsManager() = default;

    virtual void ShowPopup(Constants::PopupType type,
                           std::shared_ptr<const DataTypes::BasePopupData> popupData = nullptr) = 0;
    /// Completes when this showing closes; at once, with false, for a type that has no popup.
    virtual PopupCloseTask
    ShowPopupAsync(Constants::PopupType type,
                   std::shared_ptr<const DataTypes::BasePopupData> popupData = nullptr) = 0;
    /// For the caller to run: it shows the popup when it starts, and ends on the first frame in which the
    /// popup no longer reports itself shown (at once when it never was).
    virtual Engine::Routine
    ShowPopupRoutine(Constants::PopupType type,
                     std::shared_ptr<const DataTypes::BasePopupData> popupData = nullptr) = 0;
};

} // namespace Game::Services
