#pragma once

#include "framework/essence/controller.h"
#include "game/world/keys/key_view.h"

#include <vector>

/// Wires the keys of the built level: the hero's touch collects a key and raises
/// ChestRoomEvents.KeyCollected; every frame each key spins on the unscaled clock; a restart brings
/// every key back.
namespace Game::Controllers::Gameplay {

class KeysController : public Corvix::Essence::Controller {
public:
    explicit KeysController(std::vector<Views::Gameplay::KeyView*>& keys);

protected:
    void OnUpdate(float deltaTime) override;

private:
    void OnLevelLoaded();
    void OnRestart();
    void OnClear();
    void OnKeyTriggered(Views::Gameplay::KeyView& key);

    std::vector<Views::Gameplay::KeyView*>& _keys;
};

} // namespace Game::Controllers::Gameplay
