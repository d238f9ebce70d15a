#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "platform/ads/rewarded_video_service.h"
#include "ui/popups/respawn_popup_view.h"

namespace Game::Controllers::Canvas {

/// Would offer, on LevelEvents.Respawn, to bring the hero back before the boss for the video
/// "revive_mfzs", with the native advert below; nothing in the game raises that event. A watched video
/// marks the respawn in the model and raises HeroRespawn; closing marks none. A failed video keeps the
/// offer open.
class RespawnPopupController : public Corvix::Essence::Controller {
public:
    RespawnPopupController(Views::Canvas::RespawnPopupView& view, Models::GameModel& model,
                           Features::Infra::Services::RewardedVideoService& adsService);

private:
    void Open();
    void OnRespawnPressed();
    void OnClosePressed();
    void Close();

    Views::Canvas::RespawnPopupView& _view;
    Models::GameModel& _model;
    Features::Infra::Services::RewardedVideoService& _adsService;
};

} // namespace Game::Controllers::Canvas
