#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/slider.h"
#include "engine/math/color.h"
#include "game/components/hidable_component.h"

namespace Game::Views::Hud {

struct HealthBarsViewParts {
    Engine::Ui::Slider& _heroHealthBar;
    Engine::Ui::Slider& _bossHealthBar;
    Engine::Ui::RectTransform& _heroHealthBarTransform;
    Engine::Ui::RectTransform& _bossHealthBarTransform;
    /// Tinted with the hero's colour.
    Engine::Ui::Image& _heroImage;
    /// The boss's face and its bar's fill, in the colour of the boss that fights.
    Engine::Ui::Image& _bossImage;
    Engine::Ui::Image& _bossFill;
    Engine::Color _bossColor = Engine::Color::Rgb(0xE53935);
    Engine::Color _bigBossColor = Engine::Color::Rgb(0x8A3FD9);
    /// How far, in canvas units, each bar slides off its side of the screen when hidden.
    float _hiddenPosition = 600;
};

/// The hero's and the boss's health in a fight, 0..1 each. Shown, the hero's bar slides in from the left
/// and the boss's from the right over `_showTime` seconds of unscaled time; hidden, they slide back out
/// and the view goes inactive.
class HealthBarsView : public Engine::WithParts<HealthBarsViewParts, Components::HidableComponent> {
public:
    using WithParts::WithParts;

    /// Takes the bars' present places as their shown ones.
    void InitPositions();
    /// A value that is not finite counts as 0.
    void SetHeroHealth(float value);
    void SetBossHealth(float value);
    void SetHeroColor(Engine::Color color) { _heroImage.SetColor(color); }
    /// The boss's side in the crimson of the boss, or in the purple of the big boss.
    void SetBigBoss(bool isBigBoss);

    float HeroHealth() const { return _heroHealthBar.Value(); }
    float BossHealth() const { return _bossHealthBar.Value(); }

protected:
    Engine::Routine ShowRoutine() override;
    Engine::Routine HideRoutine() override;

private:
    /// Both bars at this blend between their hidden (0) and shown (1) places.
    void Place(float shown);

    Engine::Vec2 _heroHealthBarShowedPosition{};
    Engine::Vec2 _bossHealthBarShowedPosition{};
    Engine::Vec2 _heroHealthBarHiddenPosition{};
    Engine::Vec2 _bossHealthBarHiddenPosition{};
};

} // namespace Game::Views::Hud
