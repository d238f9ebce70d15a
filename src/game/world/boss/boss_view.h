#pragma once

#include "engine/scene/component.h"

/// The boss at the end of a regular level. The level builder places it half an arena past the track's
/// end and scales it to its level through its entity.
namespace Game::Views::Gameplay {

class BossView : public Engine::Component {
public:
    using Component::Component;
};

} // namespace Game::Views::Gameplay
