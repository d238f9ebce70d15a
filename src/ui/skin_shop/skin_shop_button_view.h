#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/signal.h"
#include "engine/scene/entity.h"

namespace Game::Features::SkinShop::Views {

struct SkinShopButtonViewParts {
    Engine::Ui::Button& _button;
    Engine::Ui::RectTransform& _buttonTransform;
    /// Seconds of scaled time for the button to slide away as a run starts, and how far it goes (a
    /// negative distance slides it to the right).
    float _hideButtonTime = 0.3f;
    float _hideButtonDistance = -300;
    /// The mark that says a hat is affordable; it rocks to and fro.
    Engine::Entity& _indicator;
    Engine::Ui::RectTransform& _indicatorTransform;
    /// Radians per second of game time, and degrees either way.
    float _indicatorSpeed = 6;
    float _indicatorAmplitude = 15;
};

/// The hat shop's button on the pre-run screen. It stands where the scene put it while shown, slides
/// out to the side as a run starts, and carries a rocking mark while a hat can be bought.
class SkinShopButtonView : public Engine::WithParts<SkinShopButtonViewParts> {
public:
    SkinShopButtonView(Engine::Entity& entity, Parts parts);

    Engine::Signal<> Clicked;

    /// Back at its place, active.
    void Show();
    void Hide(bool immediate);
    void SetIndicator(bool isActive) { _indicator.SetActive(isActive); }
    bool IsIndicatorShown() const { return _indicator.IsActiveSelf(); }
    bool IsShown() const { return _button.GetEntity().IsActiveSelf(); }

protected:
    void Update() override;
    void Destroyed() override { Clicked.Clear(); }

private:
    static Engine::Routine SlideAway(Engine::Weak<SkinShopButtonView> self);

    Engine::Vec2 _initButtonPosition;
};

} // namespace Game::Features::SkinShop::Views
