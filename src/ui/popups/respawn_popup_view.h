#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Game::Views::Canvas {

struct RespawnPopupViewParts {
    Engine::Ui::CanvasGroup& _canvasGroup;
    /// Watch a video and go on from the boss.
    Engine::Ui::Button& _respawnButton;
    Engine::Ui::Button& _closeButton;
};

/// The offer to respawn before the boss for a video. The game raises nothing that opens it.
class RespawnPopupView : public Engine::WithParts<RespawnPopupViewParts> {
public:
    using WithParts::WithParts;

    Engine::Signal<> RespawnPressed;
    Engine::Signal<> ClosePressed;

    bool IsShown() const;
    void Show();
    void Hide();

protected:
    void Created() override;
};

} // namespace Game::Views::Canvas
