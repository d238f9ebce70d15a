#pragma once

#include "engine/core/seeded_random.h"
#include "game/data/chest_room_model.h"
#include "game/data/chest_room_prize_data.h"
#include "game/data/chest_room_settings.h"
#include "game/services/chest_room_multiplier_provider.h"
#include "game/services/chest_room_skin_provider.h"

/// The chest room's prizes. Every draw of a visit comes from generators seeded with the visit count, so
/// a visit offers the same prizes in the same order on every device and however often it is replayed.
/// Gem prizes are a raw draw times the multiplier of a full kick, rounded with the settings' rule. The
/// best prize sits at the opening that the settings name for the visit (whichever chest is tapped): a
/// premium hat while one is locked, else a large gem prize.
///
///     service.ResetRandomizers();          // at every showing
///     const ChestRoomPrizeData prize = service.GetPrize();
namespace Game::Features::ChestRoom::Services {

class ChestRoomService {
public:
    ChestRoomService(ChestRoomModel& model, const ChestRoomSettings& settings,
                     const IChestRoomSkinProvider& skinProvider,
                     const IChestRoomMultiplierProvider& multiplierProvider);

    /// Both generators start again from the visit count.
    void ResetRandomizers();

    /// The prize of the next opening: the best one when this opening holds it and it was not yet
    /// revealed in the visit, else a regular one.
    DataTypes::ChestRoomPrizeData GetPrize();
    /// The same prize every time within a visit.
    DataTypes::ChestRoomPrizeData GetBestPrize() const;
    /// The next draw of the regular gems.
    DataTypes::ChestRoomPrizeData GetRegularPrize();

    /// The best prize was revealed in this visit and was a hat.
    bool IsSkinClaimed() const;
    /// The premium hat offered in the present visit.
    int GetSkinIndex() const;

private:
    DataTypes::ChestRoomPrizeData GemsPrize(int rawValue, bool isBest) const;

    ChestRoomModel& _model;
    const ChestRoomSettings& _settings;
    const IChestRoomSkinProvider& _skinProvider;
    const IChestRoomMultiplierProvider& _multiplierProvider;
    Engine::SeededRandom _prizeValueRandomizer{0};
    /// Kept beside the value generator and seeded with it; no prize draws from it.
    Engine::SeededRandom _prizeTypeRandomizer{0};
};

} // namespace Game::Features::ChestRoom::Services
