#pragma once

#include "game/data/game_model.h"
#include "game/services/upgrade_util.h"

/// The multiplier that the chest room applies to its gem prizes: that of a full-power kick at the
/// player's kick level.
namespace Game::Features::ChestRoom::Services {

class IChestRoomMultiplierProvider {
public:
    virtual ~IChestRoomMultiplierProvider() = default;
    virtual float GetMultiplier() const = 0;
};

class ChestRoomMultiplierProvider : public IChestRoomMultiplierProvider {
public:
    ChestRoomMultiplierProvider(const Models::GameModel& model,
                                const Game::Services::UpgradeUtil& upgradeUtil)
        : _model(model), _upgradeUtil(upgradeUtil)
    {}

    float GetMultiplier() const override { return _upgradeUtil.GetTargetMultiplier(_model.KickLevel, 1); }

private:
    const Models::GameModel& _model;
    const Game::Services::UpgradeUtil& _upgradeUtil;
};

} // namespace Game::Features::ChestRoom::Services
