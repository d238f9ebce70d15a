#pragma once

#include "engine/canvas/pointer_events.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Game::Components::Buttons {

/// A surface that raises Pressed as soon as a finger goes down anywhere on it, not on release. It
/// needs a graphic that takes raycasts on its entity, such as a clear image over the screen.
class ScreenButton : public Engine::Component, public Engine::Ui::PointerDownHandler {
public:
    using Component::Component;

    Engine::Signal<> Pressed;

    void PointerDown(const Engine::Ui::PointerEvent&) override { Pressed.Invoke(); }
};

} // namespace Game::Components::Buttons
