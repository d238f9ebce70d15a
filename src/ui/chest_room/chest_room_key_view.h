#pragma once

#include "engine/particles/canvas_particles.h"
#include "engine/scene/entity.h"

/// One key of the chest room's key bar: bright while held, dimmed once spent, with a burst as it is used
/// or given.
namespace Game::Features::ChestRoom::Views {

struct ChestRoomKeyViewParts {
    Engine::Entity& _activeView;
    Engine::Entity& _dimmedView;
    Engine::Ui::CanvasParticles& _useKeyFX;
};

class ChestRoomKeyView : public Engine::WithParts<ChestRoomKeyViewParts> {
public:
    using WithParts::WithParts;

    void SetActive(bool isActive)
    {
        _activeView.SetActive(isActive);
        _dimmedView.SetActive(!isActive);
    }
    void PlayUseFx() { _useKeyFX.Play(); }
    bool IsActive() const { return _activeView.IsActiveSelf(); }
};

} // namespace Game::Features::ChestRoom::Views
