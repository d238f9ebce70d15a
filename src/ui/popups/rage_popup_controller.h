#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "platform/ads/rewarded_video_service.h"
#include "ui/popups/rage_popup_view.h"

namespace Game::Controllers::Canvas {

/// The rage offer at the tap that starts a run. On every fifth level (Level 4, 9, 14, ...) that is not a
/// gem rush it opens instead of starting the run; a watched video then starts the run in rage mode,
/// closing it starts a plain run. Everywhere else the tap starts the run at once. A video that fails
/// leaves the offer open.
class RagePopupController : public Corvix::Essence::Controller {
public:
    RagePopupController(Views::Canvas::RagePopupView& view, Models::GameModel& model,
                        Features::Infra::Services::RewardedVideoService& adsService);

private:
    void OnBeforeStarted();
    void OnRagePressed();
    void OnClosePressed();
    void OnVideoWatched();

    Views::Canvas::RagePopupView& _view;
    Models::GameModel& _model;
    Features::Infra::Services::RewardedVideoService& _adsService;
};

} // namespace Game::Controllers::Canvas
