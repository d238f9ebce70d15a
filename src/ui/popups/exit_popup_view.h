#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Game::Views::Canvas {

struct ExitPopupViewParts {
    Engine::Ui::CanvasGroup& _canvasGroup;
    /// Leave the game.
    Engine::Ui::Button& _sureButton;
    /// Play on.
    Engine::Ui::Button& _cancelButton;
    Engine::Ui::Button& _closeButton;
};

/// The question whether the player wants to leave the game, asked at the back key. It shows and hides
/// at once: the game's time stands still while it is open, so nothing of it is timed.
class ExitPopupView : public Engine::WithParts<ExitPopupViewParts> {
public:
    using WithParts::WithParts;

    Engine::Signal<> SurePressed;
    Engine::Signal<> CancelPressed;
    Engine::Signal<> ClosePressed;

    bool IsShown() const;
    void Show();
    void Hide();

protected:
    void Created() override;
};

} // namespace Game::Views::Canvas
