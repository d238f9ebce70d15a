/*
 * Sizes, spins, shows and hides the crown; hiding switches off only the inner crown entity, so the
 * component keeps turning and shows the crown again at its next activation.
 */
#include "game/world/hero/flying_crown_view.h"

#include "engine/core/time.h"
#include "engine/scene/entity.h"

namespace Game::Views::Gameplay {

void FlyingCrownView::SetScale(float scale)
{
    _transform.SetLocalScale(Engine::Vec3(scale * 10));
}

void FlyingCrownView::HideWithFX()
{
    _hideFX.Play();
    _crown.SetActive(false);
}

void FlyingCrownView::Activated()
{
    _crown.SetActive(true);
}

void FlyingCrownView::Update()
{
    GetEntity().Rotate({0, 0, static_cast<float>(_rotationSpeed) * Engine::Time::UnscaledDeltaTime()});
}

} // namespace Game::Views::Gameplay
