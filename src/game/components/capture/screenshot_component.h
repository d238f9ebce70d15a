#pragma once

#include "engine/scene/component.h"

namespace Game::Components {

/// A developer's key: on release of Space the screen is saved as "Screenshot.png" in the data folder.
class ScreenshotComponent : public Engine::Component {
public:
    using Component::Component;

    static std::string FilePath();

protected:
    void Update() override;
};

} // namespace Game::Components
