#pragma once

#include "game/components/hidable_component.h"

namespace Game::Views::Canvas {

/// The strip of level points before a run; the points are its children, in slot order.
class LevelsProgressView : public Components::HidableComponent {
public:
    using HidableComponent::HidableComponent;
};

} // namespace Game::Views::Canvas
