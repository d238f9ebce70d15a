/*
 * Keeps the live KeysBalance and the committed CachedKeysBalance of the shared model apart, so
 * that a restart has a number to go back to. With 2 committed and 1 picked up the counter shows 3,
 * and a restart brings it back to 2. The view learns the number through Show, so each handler that
 * changes the balance calls it.
 */
#include "ui/chest_room/chest_room_keys_counter_controller.h"

#include "game/data/chest_room_events.h"
#include "game/data/level_events.h"

namespace Game::Features::ChestRoom::Controllers {

using Constants::LevelEvents;
using DataTypes::ChestRoomEvents;

ChestRoomKeysCounterController::ChestRoomKeysCounterController(Views::IChestRoomKeysCounterView& view,
                                                               ChestRoomModel& model)
    : _view(view), _model(model)
{
    AddListener(ChestRoomEvents::KeyCollected, [this] {
        ++_model.KeysBalance;
        Show();
    });
    AddListener(LevelEvents::Loaded, [this] {
        Commit();
        _model.KeysBalance = _model.CachedKeysBalance;
        Show();
        _view.SetVisible(true);
    });
    AddListener(LevelEvents::Restart, [this] {
        _model.KeysBalance = _model.CachedKeysBalance;
        Show();
        _view.SetVisible(true);
    });
    AddListener(ChestRoomEvents::Enter, [this] { _view.SetVisible(false); });
    AddListener(ChestRoomEvents::Exit, [this] {
        Commit();
        // The popup controller spends keys on this same model while the counter is hidden, so the
        // number is refreshed before it is shown again.
        Show();
        _view.SetVisible(true);
    });
}

void ChestRoomKeysCounterController::OnInitialized()
{
    _model.CachedKeysBalance = _model.KeysBalance;
    Show();
}

void ChestRoomKeysCounterController::Commit()
{
    _model.CachedKeysBalance = _model.KeysBalance;
    _model.SavePlayerState();
}

void ChestRoomKeysCounterController::Show()
{
    _view.SetKeysAmount(_model.KeysBalance);
}

} // namespace Game::Features::ChestRoom::Controllers
