#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/core/signal.h"
#include "game/components/buttons/screen_button.h"

namespace Game::Views::Canvas {

struct CanvasViewParts {
    /// The whole interface canvas.
    Engine::Ui::RectTransform& _rectTransform;
    /// The full-screen tap area that starts a run.
    Components::Buttons::ScreenButton& _screenButton;
    /// The rage offer's panel: while it is open, the mini-video item stays away.
    Engine::Entity& _ragePanel;
};

/// The root view of the HUD canvas: the tap area that starts a run, and the mini-video item that the
/// pre-run screen shows when nothing covers it, a red-packet window included. It opens the banner when it is
/// created.
class CanvasView : public Engine::WithParts<CanvasViewParts> {
public:
    using WithParts::WithParts;

    /// A press anywhere on the tap area.
    Engine::Signal<> ScreenPressed;

    Engine::Ui::RectTransform& RectTransform() const { return _rectTransform; }
    bool IsScreenButtonShown() const;

    void HideScreenButton();
    void ShowScreenButton();
    /// At the end of this frame, so that a panel closing now is already gone: shows the mini-video item
    /// when the tap area is up and no panel covers it; otherwise nothing.
    void ShowPushItem();
    void HidePushItem();

protected:
    void Created() override;
    /// One frame later, starts the red packets when the regional configuration has "Hongbao".
    void Started() override;

private:
    Engine::Routine ShowPushItemRoutine();
    Engine::Routine StartHongbaoRoutine();
};

} // namespace Game::Views::Canvas
