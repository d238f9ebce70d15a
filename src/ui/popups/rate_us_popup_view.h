#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Game::Views::Canvas {

struct RateUsPopupViewParts {
    /// The card, which pops in and out.
    Engine::Entity& _popupTransform;
    /// The dimmed screen behind it, which fades with it.
    Engine::Ui::Image& _blackoutImage;
    Engine::Ui::Button& _rateButton;
    Engine::Ui::Button& _closeButton;
    /// Seconds of game time.
    float _showTime = 0.3f;
};

/// The request to rate the game in its store. Showing pops the card in (a slow back-out of its scale)
/// while the blackout rises to its own alpha, over `_showTime` of game time; hiding runs the other
/// way and then deactivates the view, or deactivates it at once.
class RateUsPopupView : public Engine::WithParts<RateUsPopupViewParts> {
public:
    RateUsPopupView(Engine::Entity& entity, Parts parts);

    Engine::Signal<> RatePressed;
    Engine::Signal<> ClosePressed;

    bool IsShown() const;
    void Show();
    void Hide(bool immediate);

protected:
    void Created() override;

private:
    Engine::Routine ShowRoutine();
    Engine::Routine HideRoutine();
    void Pose(float scale, float alpha);

    /// The blackout's alpha as the scene set it.
    float _blackoutAlpha;
};

} // namespace Game::Views::Canvas
