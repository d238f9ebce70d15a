#pragma once

#include "engine/canvas/rect_transform.h"
#include "game/components/hidable_component.h"

namespace Game::Components {

struct LoaderViewParts {
    Engine::Ui::RectTransform& _spinner;
    /// Degrees per second of unscaled time; negative turns clockwise.
    float _rotationSpeed = -25;
};

/// The spinner that covers the screen while a purchase is under way. Only the purchase flow shows it,
/// and this edition sells nothing, so it stays hidden.
class LoaderView : public Engine::WithParts<LoaderViewParts, HidableComponent> {
public:
    using WithParts::WithParts;

protected:
    void Update() override;
};

} // namespace Game::Components
