#pragma once

#include "engine/canvas/button.h"
#include "engine/core/signal.h"
#include "engine/scene/entity.h"
#include "game/components/hidable_component.h"

namespace Game::Views::Canvas {

struct RestartButtonViewParts {
    Engine::Ui::Button& _button;
};

/// A developer's button that restarts the level. It hides itself when created; only developer builds
/// show it.
class RestartButtonView : public Engine::WithParts<RestartButtonViewParts, Components::HidableComponent> {
public:
    using WithParts::WithParts;

    Engine::Signal<> Clicked;

protected:
    void Created() override
    {
        _button.Clicked.ForwardTo(this, Clicked);
        GetEntity().SetActive(false);
    }
};

} // namespace Game::Views::Canvas
