/*
 * Switches the stage and its camera on and off together and turns the container by unscaled time,
 * so the hat keeps spinning while game time is stopped.
 */
#include "ui/skin_shop/skin_popup_scene_view.h"

#include "engine/core/time.h"
#include "engine/scene/entity.h"

namespace Game::Features::SkinShop::Views {

void SkinPopupSceneView::Show()
{
    GetEntity().SetActive(true);
    _skinCamera.SetOn(true);
    _container.SetRotation(Engine::Quat(1, 0, 0, 0));
    // The local reset comes last and decides: under a rotated parent the container starts aligned
    // with that parent.
    _container.SetLocalRotation(Engine::Quat(1, 0, 0, 0));
}

void SkinPopupSceneView::Hide()
{
    GetEntity().SetActive(false);
    _skinCamera.SetOn(false);
}

void SkinPopupSceneView::Update()
{
    _container.Rotate({0, static_cast<float>(_skinRotationSpeed) * Engine::Time::UnscaledDeltaTime(), 0});
}

} // namespace Game::Features::SkinShop::Views
