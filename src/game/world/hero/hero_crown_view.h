#pragma once

#include "engine/scene/component.h"

namespace Game::Views::Gameplay {

/// Marks the crown on the hero's head, which the crown controller shows and hides. It does nothing
/// of its own.
class HeroCrownView : public Engine::Component {
public:
    using Component::Component;
};

} // namespace Game::Views::Gameplay
