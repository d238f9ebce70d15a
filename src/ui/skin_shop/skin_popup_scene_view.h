#pragma once

#include "engine/render/camera.h"
#include "engine/scene/entity.h"

namespace Game::Features::SkinShop::Views {

struct SkinPopupSceneViewParts {
    /// Films the hat alone, for the hat popup to show.
    Engine::Camera& _skinCamera;
    /// Holds the hat, and turns.
    Engine::Entity& _container;
    /// Degrees per second of unscaled time, about the vertical axis.
    int _skinRotationSpeed = 60;
};

/// The hat popup's stage, away from the level: a lit turntable and the camera that films it.
class SkinPopupSceneView : public Engine::WithParts<SkinPopupSceneViewParts> {
public:
    using WithParts::WithParts;

    Engine::Entity& Container() const { return _container; }
    Engine::Camera& SkinCamera() const { return _skinCamera; }

    /// Active, filming, with the turntable back at its start.
    void Show();
    void Hide();

protected:
    void Update() override;
};

} // namespace Game::Features::SkinShop::Views
