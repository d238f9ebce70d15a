#pragma once

#include "engine/canvas/button.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Game::Views::Canvas {

struct SharePopupViewParts {
    /// The recorded run's frame, which the host would play back.
    Engine::Ui::Button& _shareBtn1;
    /// Share the recording.
    Engine::Ui::Button& _shareBtn2;
    Engine::Ui::Button& _closeBtn;
};

/// The offer to share the recording of the run on the short-video host. Its close button comes only
/// after three seconds of game time; that delay runs on the view's own entity and ends when it hides.
class SharePopupView : public Engine::WithParts<SharePopupViewParts> {
public:
    static constexpr float CloseButtonDelay = 3;

    using WithParts::WithParts;

    Engine::Signal<> SharePressed;
    Engine::Signal<> ClosePressed;

    bool IsShown() const;
    void Show();
    /// Stops the close button's delay and deactivates the view.
    void Hide();

protected:
    void Created() override;

private:
    Engine::Routine ShowCloseButtonLater();
};

} // namespace Game::Views::Canvas
