#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "game/components/hidable_component.h"

#include <cstdint>

namespace Game::Views::Hud {

struct MultiplierBonusViewParts {
    Engine::Ui::Text& _multiplierText;
    Engine::Animator& _animator;
    /// The glow behind the number; it turns all the time the view is on.
    Engine::Ui::RectTransform& _shineTransform;
    /// Degrees per second of real time; negative turns clockwise.
    int32_t _shineRotationSpeed = -25;
};

/// The reward multiplier as it grows, "X2.5", over a turning shine.
class MultiplierBonusView : public Engine::WithParts<MultiplierBonusViewParts, Components::HidableComponent> {
public:
    using WithParts::WithParts;

    /// One decimal; a value that is not finite shows as 0.
    void SetMultiplier(float value);
    void PlayAnimation(int trigger) { _animator.SetTrigger(trigger); }

    const std::string& MultiplierText() const { return _multiplierText.GetText(); }

protected:
    void Update() override;
};

} // namespace Game::Views::Hud
