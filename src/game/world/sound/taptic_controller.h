#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/vibration_manager.h"

#include <map>

/// Plays haptic pulses from a table of events: whenever one of its events is raised anywhere in the
/// context, the platform's vibration manager plays the event's pulse, unless the player has turned
/// vibration off or the game runs inside the authoring tool. A second table holds pulses that only an
/// iOS build plays. It raises no events.
namespace Game::Controllers::Gameplay {

class TapticController : public Corvix::Essence::Controller {
public:
    TapticController(Models::GameModel& model, DataTypes::IVibrationManager& vibrationManager);

private:
    void Register(std::map<int, DataTypes::VibrationType>& table, const Corvix::Essence::CorvixEvent<>& key,
                  DataTypes::VibrationType type);
    void Vibrate(DataTypes::VibrationType type);

    std::map<int, DataTypes::VibrationType> _commonVibrations;
    std::map<int, DataTypes::VibrationType> _iOSVibrations;
    Models::GameModel& _model;
    DataTypes::IVibrationManager& _vibrationManager;
};

} // namespace Game::Controllers::Gameplay
