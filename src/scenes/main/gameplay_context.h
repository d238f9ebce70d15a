#pragma once

#include "engine/render/camera.h"
#include "framework/essence/context_base.h"

/// The context of the game scene "Main": it declares every model, service, view and controller of
/// the game in a fixed order, which fixes the order of the root's children and so the order in which
/// controllers hear events. It initializes itself from its start step, or, where the remote A/B
/// variables are fetched, once they have come or their wait has timed out.
namespace Game {

class GameplayContext : public Corvix::Essence::ContextBase {
public:
    GameplayContext(Engine::Entity& entity, Engine::Camera& mainCamera);

    /// Outside the Chinese edition and the level editor, the remote A/B variables are fetched before
    /// the tree is built.
    static bool IsAbTestsAvailable();

private:
    void InstallBindings() override;
    void OnStart() override;
    void OnInitialized() override;
    /// Waits for the A/B variables, at most their timeout, then initializes.
    Engine::Routine InitializeAfterAbTests();

    Engine::Camera& _mainCamera;
};

} // namespace Game
