/*
 * Runs a canvas group's fade on the game manager and keeps the group from answering input until
 * the fade is over.
 */
#include "ui/popups/popup_fade.h"

#include "engine/core/tracked.h"
#include "framework/animation/tweener.h"
#include "sdk/game_manager.h"

namespace Game::Views::Canvas {

void FadeInOnGameManager(Engine::Component& owner, Engine::Ui::CanvasGroup& group, float seconds,
                         std::function<void()> shown)
{
    group.alpha = 0;
    group.interactable = false;
    // Both paths end here, so the final state is the same with or without a manager; without one,
    // shown runs before this function returns.
    const auto done = [&group, shown = std::move(shown)] {
        group.alpha = 1;
        group.interactable = true;
        if (shown)
            shown();
    };
    GameManager* manager = GameManager::Instance();
    if (!manager) {
        done();
        return;
    }
    manager->DelayFunc(Corvix::Animation::Tweener::TweenAlphaToOne(group, seconds),
                       Engine::Guarded(&owner, done));
}

} // namespace Game::Views::Canvas
