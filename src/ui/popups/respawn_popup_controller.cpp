/*
 * Runs the respawn offer from the Respawn event to the player's answer. Open hides the mini video
 * and Close, shared by both answers, brings it back. The answer itself is left in the model's
 * HasRespawn, which is written before the popup closes.
 */
#include "ui/popups/respawn_popup_controller.h"

#include "game/data/events.h"
#include "game/data/level_events.h"
#include "sdk/ad_manager.h"
#include "sdk/common_tools.h"

namespace Game::Controllers::Canvas {

using namespace Constants;

RespawnPopupController::RespawnPopupController(Views::Canvas::RespawnPopupView& view,
                                               Models::GameModel& model,
                                               Features::Infra::Services::RewardedVideoService& adsService)
    : _view(view), _model(model), _adsService(adsService)
{
    _view.RespawnPressed.AddListener(this, &RespawnPopupController::OnRespawnPressed);
    _view.ClosePressed.AddListener(this, &RespawnPopupController::OnClosePressed);
    AddListener(LevelEvents::Respawn, &RespawnPopupController::Open);
}

void RespawnPopupController::Open()
{
    _view.Show();
    DispatchEvent(Events::HideMiniVideo);
    CommonTools::OpenNative();
}

void RespawnPopupController::OnRespawnPressed()
{
    DispatchEvent(Events::ButtonClicked);
    _adsService.ShowRewardedVideo("revive_mfzs",
                                  Engine::Guarded(this,
                                                  [this](bool isWatched) {
                                                      if (!isWatched)
                                                          return;
                                                      // The flag comes first and the popup closes before
                                                      // HeroRespawn goes out, so a handler of that event
                                                      // finds the answer recorded and the offer gone.
                                                      _model.HasRespawn = true;
                                                      Close();
                                                      DispatchEvent(Events::HeroRespawn);
                                                  }),
                                  RewardedVideoTrigger::Unknown);
}

void RespawnPopupController::OnClosePressed()
{
    DispatchEvent(Events::ButtonClicked);
    // Written explicitly, so that true from an earlier respawn does not carry over to this
    // refusal.
    _model.HasRespawn = false;
    Close();
}

// A missing ad manager skips only the advert; the popup still hides and the mini video still
// returns.
void RespawnPopupController::Close()
{
    if (Mivo::ADManager* ads = Mivo::ADManager::Instance())
        ads->CloseAd("load_msg");
    _view.Hide();
    DispatchEvent(Events::ShowMiniVideo);
}

} // namespace Game::Controllers::Canvas
