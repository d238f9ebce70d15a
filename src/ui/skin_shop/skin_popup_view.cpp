/*
 * Passes the button pair's VideoShowed and the cancel click on as the panel's own signals, which
 * SkinPopupController answers, and turns the rays by unscaled time. Both signals drop their
 * listeners when the view is destroyed.
 */
#include "ui/skin_shop/skin_popup_view.h"

#include "engine/core/time.h"
#include "engine/scene/entity.h"

namespace Game::Features::SkinShop::Views {

SkinPopupView::SkinPopupView(Engine::Entity& entity, Parts parts,
                             Game::Views::Popups::BasePopupViewParts base)
    : WithParts(entity, std::move(parts), std::move(base))
{
    _ctaButtons.VideoShowed.ForwardTo(this, CtaClicked);
    _cancelButton.Clicked.ForwardTo(this, CancelClicked);
}

void SkinPopupView::Update()
{
    _raysTransform.Rotate({0, 0, static_cast<float>(_raysRotationSpeed) * Engine::Time::UnscaledDeltaTime()});
}

void SkinPopupView::Destroyed()
{
    CtaClicked.Clear();
    CancelClicked.Clear();
}

} // namespace Game::Features::SkinShop::Views
