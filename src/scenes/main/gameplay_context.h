#pragma once

#include "engine/render/camera.h"
#include "framework/essence/context_base.h"

/// The context of the game scene "Main": it declares every model, service, view and controller of
/// the game in a fixed order, which fixes the order of the root's children and so the order in which
/// controllers hear events. It initializes itself from its start step.
namespace Game {

class GameplayContext : public Corvix::Essence::ContextBase {
public:
    GameplayContext(Engine::Entity& entity, Engine::Camera& mainCamera);

    /// Remote A/B variables are never fetched in this edition.
    static bool IsAbTestsAvailable() { return false; }

private:
    void InstallBindings() override;
    void OnStart() override;
    void OnInitialized() override;

    Engine::Camera& _mainCamera;
};

} // namespace Game
