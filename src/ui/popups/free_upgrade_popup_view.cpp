/*
 * Passes on the button pair's grant and the decline click as its own signals, and turns the rays
 * every frame.
 */
#include "ui/popups/free_upgrade_popup_view.h"

#include "engine/core/time.h"
#include "engine/scene/entity.h"

namespace Game::Views::Popups {

FreeUpgradePopupView::FreeUpgradePopupView(Engine::Entity& entity, Parts parts, BasePopupViewParts base)
    : WithParts(entity, std::move(parts), std::move(base), ShowTime)
{
    _ctaButtonsPair.VideoShowed.AddListener(this, [this] { UpgradePressed.Invoke(); });
    _cancelButton.Clicked.AddListener(this, [this] { CancelPressed.Invoke(); });
}

void FreeUpgradePopupView::Update()
{
    // Unscaled time keeps the rays turning at time scale 0. At -25 degrees per second, a frame of
    // 0.02 s turns them by -0.5 degrees.
    _shineTransform.Rotate({0, 0, _shineRotationSpeed * Engine::Time::UnscaledDeltaTime()});
}

void FreeUpgradePopupView::Destroyed()
{
    UpgradePressed.Clear();
    CancelPressed.Clear();
}

} // namespace Game::Views::Popups
