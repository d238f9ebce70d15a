/*
 * Decides which opening of a visit wins the best prize.
 */
#include "game/data/chest_room_settings.h"

namespace Game::Features::ChestRoom {

bool ChestRoomSettings::IsBestPrize(int iteration, int chestIndex) const
{
    if (iteration == 0)
        return chestIndex == _firstIterationWinIndex;
    if (_bestPrizeWinIndices.empty())
        return chestIndex == 0;
    const int count = static_cast<int>(_bestPrizeWinIndices.size());
    // With 3 entries, visit 1 reads entry 1 and visit 3 entry 0; -1 would give 2.
    const int turn = ((iteration % count) + count) % count;
    return chestIndex == _bestPrizeWinIndices[static_cast<size_t>(turn)];
}

} // namespace Game::Features::ChestRoom
