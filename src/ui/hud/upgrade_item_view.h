#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "engine/particles/canvas_particles.h"

#include <cstdint>

namespace Game::Views::Canvas {

struct UpgradeItemViewParts {
    Engine::Ui::Text& _valueField;
    Engine::Ui::Text& _priceField;
    /// The same price on the dimmed badge, when the player cannot afford it.
    Engine::Ui::Text& _priceFieldDimmed;
    Engine::Ui::Button& _button;
    /// Sparks when the upgrade is bought.
    Engine::Ui::CanvasParticles& _particleSystem;
    /// The price badge, bright or dimmed; the free badge takes its place while a video is offered.
    Engine::Entity& _priceBadge;
    Engine::Entity& _priceBadgeActive;
    Engine::Entity& _priceBadgeDimmed;
    Engine::Entity& _freeBadge;
    /// The pointing hand and the pulsing tooltip that suggest this upgrade.
    Engine::Entity& _hand;
    Engine::Entity& _tooltip;
    Engine::Ui::RectTransform& _handTransform;
    /// Has a trigger "Pressed".
    Engine::Animator& _animator;
    float _tooltipScaleDelta = 0.015f;
    /// Radians per second of game time.
    float _tooltipScaleSpeed = 8;
};

/// One button of the upgrade panel: the upgrade's level or value, its price (bright when affordable,
/// dimmed when not, or "free" for a video), and the hand and tooltip that point at it.
class UpgradeItemView : public Engine::WithParts<UpgradeItemViewParts> {
public:
    static inline const int32_t PressedTriggerHash = Engine::Animator::Hash("Pressed");

    using WithParts::WithParts;

    Engine::Signal<> Clicked;

    bool IsTooltipEnabled = false;
    bool IsAvailableForAds = false;
    bool IsHandEnabled = false;

    Engine::Ui::RectTransform& HandTransform() const { return _handTransform; }
    const std::string& Value() const { return _valueField.GetText(); }
    const std::string& Price() const { return _priceField.GetText(); }
    /// Whether the price shows bright, rather than dimmed.
    bool IsShownAvailable() const;

    void SetData(const std::string& value, const std::string& price);
    void SetAvailable(bool available);
    void SetAvailableForAds(bool value);
    void SetTooltipEnabled(bool value);
    void SetHandEnabled(bool value);
    void PressAnimation() { _animator.SetTrigger(PressedTriggerHash); }
    void ShowFX() { _particleSystem.Play(); }
    /// The tooltip breathes: its scale swings about 1 with the game's clock.
    void AnimateTooltip();

protected:
    void Created() override;
};

} // namespace Game::Views::Canvas
