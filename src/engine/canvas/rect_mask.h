#pragma once

#include "engine/scene/component.h"

namespace Engine::Ui {

/// Clips what lies below its entity to the entity's rectangle, for drawing and for pointers alike.
class RectMask : public Component {
public:
    using Component::Component;
};

} // namespace Engine::Ui
