#include "game/data/chest_room_model.h"

#include "game/services/storage_util.h"

#include <algorithm>

namespace Game::Features::ChestRoom {

void ChestRoomModel::SavePlayerState() const
{
    Services::StorageUtil::SaveData(*this, ChestRoomStateKey);
}

void ChestRoomModel::LoadPlayerState()
{
    const auto stored = Services::StorageUtil::LoadData<ChestRoomModel>(ChestRoomStateKey);
    if (!stored)
        return;
    // A count below 0 would leave the room unreachable, or seed draws no visit can have.
    KeysBalance = std::max(stored->KeysBalance, 0);
    Iteration = std::max(stored->Iteration, 0);
}

} // namespace Game::Features::ChestRoom
