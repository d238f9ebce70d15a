#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Game::Views::Canvas {

struct RagePopupViewParts {
    Engine::Ui::CanvasGroup& _canvasGroup;
    /// Watch a video and start the run in rage mode.
    Engine::Ui::Button& _rageButton;
    /// The close button of another layout; it stays hidden.
    Engine::Ui::Button& _byteCloseButton;
    Engine::Ui::Button& _closeButton;
    /// Seconds of game time.
    float _showTime = 0.25f;
};

/// The offer, at the tap that starts some runs, to run this one in rage mode for a video. It fades in;
/// its close button comes only after three seconds of game time. The fade and that delay run on the
/// persistent game manager, so they go on whatever becomes of the offer's own entity.
class RagePopupView : public Engine::WithParts<RagePopupViewParts> {
public:
    static constexpr float CloseButtonDelay = 3;

    using WithParts::WithParts;

    Engine::Signal<> RagePressed;
    /// Either close button.
    Engine::Signal<> ClosePressed;

    bool IsShown() const;
    void Show();
    void Hide();

protected:
    void Created() override;
};

} // namespace Game::Views::Canvas
