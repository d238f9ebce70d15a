#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/redeem_popup_settings.h"
#include "platform/ads/rewarded_video_service.h"
#include "ui/popups/character_popup_view.h"

#include <string>

namespace Game::Controllers::Canvas {

/// The offer of a special character when the redeem chain of a level load or restart is done. Every
/// offer first ends the ability of the last one. Level 2 (counted from 0) offers a character for free;
/// later levels offer one for the video "level_up_mfzs" when it is ready, and earlier levels none.
/// Taking it sets the model's special ability for the level and asks the hero to dress up; every offer
/// after the first of the scene also opens the interstitial "extra_win" 1.25 s of game time after it
/// appears, on the channels of the second advertising rule. A developer's key 4 opens an offer too.
class CharacterPopupController : public Corvix::Essence::Controller {
public:
    static constexpr int PopupLevel = 2;
    /// Seconds of game time from the offer to its interstitial.
    static constexpr float InterstitialDelay = 1.25f;

    CharacterPopupController(Views::Canvas::CharacterPopupView& view, Models::GameModel& model,
                             Features::Infra::Services::RewardedVideoService& adsService,
                             Configs::RedeemPopupSettings& skinSettings);

protected:
    void OnUpdate(float deltaTime) override;

private:
    void Offer();
    void OnRewardPressed();
    void OnClosePressed();
    void TakeCharacter();
    void Close();

    Views::Canvas::CharacterPopupView& _view;
    Models::GameModel& _model;
    Features::Infra::Services::RewardedVideoService& _adsService;
    Configs::RedeemPopupSettings& _skinSettings;
    /// The character on offer.
    std::string _skinName;
    bool _freeGet = false;
    /// Whether the scene has shown an offer yet.
    bool _isFirstShow = false;
};

} // namespace Game::Controllers::Canvas
