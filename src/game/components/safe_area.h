#pragma once

#include "engine/scene/component.h"

namespace Game::Components {

/// Fits its rectangle to the part of the screen that no notch or system bar covers, when it is
/// created; the authoring tool's window has none, so there it does nothing.
class SafeArea : public Engine::Component {
public:
    using Component::Component;

protected:
    void Created() override;
};

} // namespace Game::Components
