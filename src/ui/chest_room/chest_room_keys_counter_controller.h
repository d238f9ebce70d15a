#pragma once

#include "framework/essence/controller.h"
#include "game/data/chest_room_model.h"
#include "ui/chest_room/chest_room_keys_counter_view.h"

/// Counts the keys picked up on the road into ChestRoomModel.KeysBalance and shows the balance. A level
/// that loads commits the balance (and saves it), a restart goes back to the last committed one, so the
/// keys of a failed attempt are lost; the chest room's exit commits what the room left.
namespace Game::Features::ChestRoom::Controllers {

class ChestRoomKeysCounterController : public Corvix::Essence::Controller {
public:
    ChestRoomKeysCounterController(Views::IChestRoomKeysCounterView& view, ChestRoomModel& model);

private:
    void OnInitialized() override;
    void Commit();
    void Show();

    Views::IChestRoomKeysCounterView& _view;
    ChestRoomModel& _model;
};

} // namespace Game::Features::ChestRoom::Controllers
