#pragma once

#include "framework/essence/controller.h"
#include "game/world/painters/painter_view.h"

#include <vector>

/// Wires the painters of the built level: each glitters from the load on, and raises
/// Events.PainterReached with its colour every time the hero passes through it.
namespace Game::Controllers::Gameplay {

class PaintersController : public Corvix::Essence::Controller {
public:
    explicit PaintersController(std::vector<Views::Gameplay::PainterView*>& painters);

private:
    void OnLevelLoaded();
    void OnClear();
    void OnPainterTriggered(Views::Gameplay::PainterView& painter);

    std::vector<Views::Gameplay::PainterView*>& _painters;
};

} // namespace Game::Controllers::Gameplay
