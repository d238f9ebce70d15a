/*
 * Subscribes to every key's trigger when a level loads and unsubscribes when it is cleared. A
 * restart resets the keys but leaves the subscriptions in place, since adding them again belongs
 * to loading alone.
 */
#include "game/world/keys/keys_controller.h"

#include "engine/core/time.h"
#include "game/data/chest_room_events.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Gameplay {

using Constants::LevelEvents;
using Views::Gameplay::KeyView;

KeysController::KeysController(std::vector<KeyView*>& keys) : _keys(keys)
{
    AddListener(LevelEvents::Loaded, &KeysController::OnLevelLoaded);
    AddListener(LevelEvents::Restart, &KeysController::OnRestart);
    AddListener(LevelEvents::Clear, &KeysController::OnClear);
}

void KeysController::OnLevelLoaded()
{
    for (KeyView* key : _keys) {
        key->ResetState();
        key->TriggerEnter.AddListener(this, &KeysController::OnKeyTriggered);
    }
}

void KeysController::OnRestart()
{
    for (KeyView* key : _keys)
        key->ResetState();
}

void KeysController::OnClear()
{
    for (KeyView* key : _keys)
        key->TriggerEnter.RemoveListener(this, &KeysController::OnKeyTriggered);
}

void KeysController::OnKeyTriggered(KeyView& key)
{
    // Collect sets this flag, so one key raises KeyCollected once until it is reset.
    if (key.IsCollected)
        return;
    key.Collect();
    DispatchEvent(Features::ChestRoom::DataTypes::ChestRoomEvents::KeyCollected);
}

void KeysController::OnUpdate(float /*deltaTime*/)
{
    // Used in place of the frame time passed in, so slowed game time does not slow the spin.
    const float seconds = Engine::Time::UnscaledDeltaTime();
    for (KeyView* key : _keys)
        key->Spin(seconds);
}

} // namespace Game::Controllers::Gameplay
