/*
 * Passes sky, sun and sea changes on to scene nodes and the global render settings. The
 * constructor installs the material that SetSkyHue later edits, and the visibility switch takes
 * that same material out and puts it back.
 */
#include "game/world/environment_view.h"

#include "engine/render/render_settings.h"
#include "engine/scene/entity.h"

namespace Game::Views::Gameplay {

EnvironmentView::EnvironmentView(Engine::Entity& entity, EnvironmentViewParts parts)
    : WithParts(entity, std::move(parts))
{
    // A reference into the settings, so the assignment two lines down replaces the global sky.
    auto& sky = Engine::RenderSettings::Get().sky;
    _skyMaterial = sky ? sky->Instance() : Engine::RenderSettings::DefaultSky();
    sky = _skyMaterial;
}

void EnvironmentView::SetSkyPosition(float z)
{
    Engine::Vec3 position = _skyTransform.LocalPosition();
    position.z = z;
    _skyTransform.SetLocalPosition(position);
}

void EnvironmentView::SetSkyHue(float hue)
{
    _skyMaterial->SetFloat("_Hue", hue);
}

void EnvironmentView::SetSunRotation(Engine::Vec3 euler)
{
    _sunTransform.SetRotation(Engine::FromEuler(euler));
}

void EnvironmentView::SetSkyEndWaterVisibility(bool isVisible)
{
    _skyTransform.SetActive(isVisible);
    _waterContainer.SetActive(isVisible);
    Engine::RenderSettings::Get().sky = isVisible ? _skyMaterial : nullptr;
}

} // namespace Game::Views::Gameplay
