/*
 * Decides at each click whether the no-ads button opens the offer or goes away.
 */
#include "ui/hud/no_ads_button_controller.h"

#include "engine/core/time.h"

namespace Game::Controllers::Canvas {

NoAdsButtonController::NoAdsButtonController(Views::Canvas::NoAdsButtonView& view, Models::GameModel& model,
                                             Services::IPopupsManager& popupsManager)
    : _view(view), _model(model), _popupsManager(popupsManager)
{
    _view.Clicked.AddListener(this, [this] {
        // The end time is compared at the click, so an offer that ran out while the button was
        // visible no longer opens.
        if (_model.LimitedOfferEndTimeStamp > Engine::Time::RealNow())
            _popupsManager.ShowPopup(Constants::PopupType::LimitedOffer);
        else
            _view.Hide(false);
    });
}

} // namespace Game::Controllers::Canvas
