/*
 * Connects the animation player's named clip events to the view's receiver methods when the view
 * is built, so that controllers need only listen to its signals.
 */
#include "game/characters/character_base_view.h"

namespace Game::Views::Gameplay {

CharacterBaseView::CharacterBaseView(Engine::Entity& entity, CharacterBaseViewParts parts,
                                     AnimatedCharacterParts animated)
    : WithParts(entity, parts, animated)
{
    // Pairs a clip event's name with the method that receives it; a new event needs a row below
    // and a method in the class.
    struct Receiver {
        const char* event;
        void (CharacterBaseView::*method)();
    };
    // The first row names its type so that the list's element type can be deduced. Calls through a
    // member pointer still dispatch virtually, so a derived view's OnFootStep or
    // OnRetreatCompleted is the one that runs.
    for (const auto [event, method] : {Receiver{"OnPunchCompleted", &CharacterBaseView::OnPunchCompleted},
                                       {"OnPunchDamage", &CharacterBaseView::OnPunchDamage},
                                       {"OnFalling", &CharacterBaseView::OnFalling},
                                       {"OnFallingCompleted", &CharacterBaseView::OnFallingCompleted},
                                       {"OnFatalityDamage", &CharacterBaseView::OnFatalityDamage},
                                       {"OnHurtCompleted", &CharacterBaseView::OnHurtCompleted},
                                       {"OnVictoryCompleted", &CharacterBaseView::OnVictoryCompleted},
                                       {"OnRetreatCompleted", &CharacterBaseView::OnRetreatCompleted},
                                       {"OnFootStep", &CharacterBaseView::OnFootStep}})
        _animationPlayer.Event(event).AddListener(this, [this, method] { (this->*method)(); });
}

} // namespace Game::Views::Gameplay
