/*
 * Passes each painter's trigger on as PainterReached. It subscribes on load and unsubscribes on
 * clear, walking the shared list both times, so the list must still hold the same painters when
 * the clear comes.
 */
#include "game/world/painters/painters_controller.h"

#include "game/data/events.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;
using Constants::LevelEvents;
using Views::Gameplay::PainterView;

PaintersController::PaintersController(std::vector<PainterView*>& painters) : _painters(painters)
{
    AddListener(LevelEvents::Loaded, &PaintersController::OnLevelLoaded);
    AddListener(LevelEvents::Clear, &PaintersController::OnClear);
}

void PaintersController::OnLevelLoaded()
{
    for (PainterView* painter : _painters) {
        painter->TriggerEnter.AddListener(this, &PaintersController::OnPainterTriggered);
        painter->PlayFX();
    }
}

void PaintersController::OnClear()
{
    for (PainterView* painter : _painters)
        painter->TriggerEnter.RemoveListener(this, &PaintersController::OnPainterTriggered);
}

void PaintersController::OnPainterTriggered(PainterView& painter)
{
    // The colour is read at the moment of entry, so a painter recoloured after the load reports
    // its new one.
    DispatchEvent(Events::PainterReached, painter.Color);
}

} // namespace Game::Controllers::Gameplay
