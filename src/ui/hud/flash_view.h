#pragma once

#include "engine/canvas/image.h"

namespace Game::Views::Canvas {

struct FlashViewParts {
    /// Over the whole screen; whether it takes touches is the scene's choice.
    Engine::Ui::Image& _image;
};

/// The screen flash: a full-screen colour over the HUD.
class FlashView : public Engine::WithParts<FlashViewParts> {
public:
    using WithParts::WithParts;

    Engine::Ui::Image& Image() const { return _image; }
};

} // namespace Game::Views::Canvas
