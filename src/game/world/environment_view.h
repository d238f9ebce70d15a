#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"
#include "game/world/water_view.h"

#include <memory>

namespace Game::Views::Gameplay {

struct EnvironmentViewParts {
    /// Moved along the road with the camera.
    Engine::Entity& _skyTransform;
    Engine::Entity& _waterContainer;
    /// The entity of the sun's light, turned by Euler degrees.
    Engine::Entity& _sunTransform;
    /// One tile of the sea.
    Engine::ObjectTemplate<WaterView> _waterTemplate;
};

/// The world around the road: the sky, the sea's tiles under their container, and the sun. On creation
/// it gives the sky a material instance of its own, drawn behind everything, whose hue turns the sky's
/// gradient around the colour wheel (0..1).
class EnvironmentView : public Engine::WithParts<EnvironmentViewParts> {
public:
    EnvironmentView(Engine::Entity& entity, EnvironmentViewParts parts);

    Engine::Entity& WaterContainer() const { return _waterContainer; }
    Engine::Material& SkyRenderer() const { return *_skyMaterial; }
    const Engine::ObjectTemplate<WaterView>& WaterTemplate() const { return _waterTemplate; }

    void SetSkyPosition(float z);
    void SetSkyHue(float hue);
    void SetSunRotation(Engine::Vec3 euler);
    void SetSkyEndWaterVisibility(bool isVisible);

private:
    std::shared_ptr<Engine::Material> _skyMaterial;
};

} // namespace Game::Views::Gameplay
