#pragma once

#include "engine/scene/component.h"

namespace Game::Views::Gameplay {

/// Marks the place on the hero's head where the worn hat goes: its entity, on the top of the head,
/// moves and grows with the hero. A hat template places itself below it (WornHat).
class SkinView : public Engine::Component {
public:
    using Component::Component;

    Engine::Entity& Anchor() const { return GetEntity(); }
};

} // namespace Game::Views::Gameplay
