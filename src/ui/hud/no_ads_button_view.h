#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/signal.h"
#include "game/components/hidable_component.h"

namespace Game::Views::Canvas {

struct NoAdsButtonViewParts {
    Engine::Ui::Button& _button;
    Engine::Ui::RectTransform& _transform;
    /// How far the button slides out to the side as it hides, in canvas units.
    float _slideDistance = 300;
};

/// The button that offers to take the adverts away. Nothing in this edition shows it.
class NoAdsButtonView : public Engine::WithParts<NoAdsButtonViewParts, Components::HidableComponent> {
public:
    using WithParts::WithParts;

    Engine::Signal<> Clicked;

protected:
    void Created() override { _button.Clicked.ForwardTo(this, Clicked); }
    /// Slides out to the side as it fades.
    Engine::Routine HideRoutine() override;
};

} // namespace Game::Views::Canvas
