#pragma once

#include "engine/scene/component.h"

namespace Engine::Helpers {

/// Marks an object in a scene for the people who build it; it removes itself as soon as it exists.
class ParentSelector : public Component {
public:
    using Component::Component;

protected:
    void Created() override { DestroyNow(); }
};

} // namespace Engine::Helpers
