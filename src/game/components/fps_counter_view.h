/*
 * Adds a number setter to the fading view base; the frame rate is passed in by the caller, not
 * measured here.
 */
#pragma once

#include "engine/canvas/text.h"
#include "game/components/hidable_component.h"

namespace Game::Components {

/// The developer's frame-rate label: "FPS:60".
class FpsCounterView : public HidableComponent {
public:
    FpsCounterView(Engine::Entity& entity, Engine::Ui::Text& fpsCounter)
        : HidableComponent(entity), _fpsCounter(fpsCounter)
    {}

    void SetValue(int fps);

private:
    // Held by reference, so the text must outlive this view.
    Engine::Ui::Text& _fpsCounter;
};

} // namespace Game::Components
