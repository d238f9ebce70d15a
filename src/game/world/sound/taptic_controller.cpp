/*
 * Turns gameplay events into haptic pulses. The constructor does all the wiring: Register notes
 * the pulse in a table and adds a listener that holds the pulse type itself, so a raised event
 * goes straight to Vibrate without a table lookup. Vibrate is the single gate before the vibration
 * manager, so a condition added there covers every event.
 */
#include "game/world/sound/taptic_controller.h"

#include "engine/core/device.h"
#include "game/data/big_boss_events.h"
#include "game/data/chest_room_events.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"

namespace Game::Controllers::Gameplay {
namespace {

using Constants::BigBossEvents;
using Constants::Events;
using DataTypes::VibrationType;
using Features::ChestRoom::DataTypes::ChestRoomEvents;

} // namespace

TapticController::TapticController(Models::GameModel& model, DataTypes::IVibrationManager& vibrationManager)
    : _model(model), _vibrationManager(vibrationManager)
{
    // Added directly rather than through Register, which takes only events without a payload; this
    // one carries the mob's colour, and the pulse is the same for every colour.
    AddListener(Events::MobCollected, [this] { Vibrate(VibrationType::Medium); });

    auto& common = _commonVibrations;
    Register(common, Events::GemCollected, VibrationType::Medium);
    Register(common, Events::HeroPunch, VibrationType::Heavy);
    Register(common, Events::BossPunch, VibrationType::Heavy);
    Register(common, Events::BossFall, VibrationType::Heavy);
    Register(common, BigBossEvents::Fall, VibrationType::Heavy);
    Register(common, Events::FinishWallReached, VibrationType::Heavy);
    Register(common, Events::BossCompleteFlying, VibrationType::Double);
    Register(common, Events::HeroFall, VibrationType::Double);
    Register(common, Events::UpgradeKick, VibrationType::Double);
    Register(common, Events::UpgradeMultiplier, VibrationType::Double);
    Register(common, Events::GemRushCompleted, VibrationType::Double);
    Register(common, Events::ColorChanged, VibrationType::Tripple);
    Register(common, Events::ObstacleClosed, VibrationType::Tripple);
    Register(common, BigBossEvents::Rage, VibrationType::Tripple);
    Register(common, BigBossEvents::Beaten, VibrationType::HeavyTripple);
    Register(common, BigBossEvents::Defeated, VibrationType::HeavyTripple);
    Register(common, Events::BossFatalityCompleted, VibrationType::HeavyTripple);
    Register(common, Events::HeroFatalityCompleted, VibrationType::HeavyTripple);
    Register(common, BigBossEvents::Punch, VibrationType::HeavyTripple);
    Register(common, BigBossEvents::Missed, VibrationType::HeavyTripple);
    Register(common, Events::HeroKickCompleted, VibrationType::HeavyTripple);
    // WallsController raises this event whether the wall breaks or smashes the hero, so both
    // outcomes give the same pulse.
    Register(common, Events::WallFeedback, VibrationType::HeavyTripple);
    Register(common, ChestRoomEvents::KeyCollected, VibrationType::Tripple);

    // On other platforms these listeners are never added and the table stays empty. No event here
    // is also in the common list, so an iOS build still gives one pulse for each.
    if (DataTypes::GameFlags::IsIOS) {
        auto& iOS = _iOSVibrations;
        Register(iOS, Events::BalanceCounting, VibrationType::Medium);
        Register(iOS, Events::LavaFeedback, VibrationType::Heavy);
        Register(iOS, Events::ButtonClicked, VibrationType::Double);
        Register(iOS, Events::KeysProgressUpdated, VibrationType::Tripple);
        Register(iOS, ChestRoomEvents::ButtonClicked, VibrationType::Double);
        Register(iOS, ChestRoomEvents::RegularPrizeCollected, VibrationType::Heavy);
        Register(iOS, ChestRoomEvents::BestPrizeCollected, VibrationType::HeavyTripple);
    }
}

void TapticController::Register(std::map<int, VibrationType>& table,
                                const Corvix::Essence::CorvixEvent<>& key, VibrationType type)
{
    table[key.Hash()] = type;
    // Registering an event twice would overwrite its table entry but keep both listeners, and so
    // play two pulses.
    AddListener(key, [this, type] { Vibrate(type); });
}

// Checks the setting at each pulse, so a change made by the player takes effect from the next
// event.
void TapticController::Vibrate(VibrationType type)
{
    if (_model.IsVibroDisabled || Engine::Device::Get().isAuthoringTool)
        return;
    _vibrationManager.PlayVibration(type);
}

} // namespace Game::Controllers::Gameplay
