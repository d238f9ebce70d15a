/*
 * Decides whether an offer appears, whether it costs a video, and what taking it does. Offer
 * clears the old ability, checks the level and the video, then shows a random character and
 * remembers its name; the view's two signals lead on to TakeCharacter or straight to Close. The
 * mini video is hidden while an offer is open, and each path that ends or skips an offer asks for
 * it again.
 */
#include "ui/popups/character_popup_controller.h"

#include "engine/input/input.h"
#include "game/data/events.h"
#include "sdk/ad_manager.h"
#include "sdk/game_manager.h"

namespace Game::Controllers::Canvas {

using namespace Constants;

namespace {

constexpr const char* VideoPlacement = "level_up_mfzs";

} // namespace

CharacterPopupController::CharacterPopupController(
    Views::Canvas::CharacterPopupView& view, Models::GameModel& model,
    Features::Infra::Services::RewardedVideoService& adsService, Configs::RedeemPopupSettings& skinSettings)
    : _view(view), _model(model), _adsService(adsService), _skinSettings(skinSettings)
{
    _view.RewardPressed.AddListener(this, &CharacterPopupController::OnRewardPressed);
    _view.ClosePressed.AddListener(this, &CharacterPopupController::OnClosePressed);
    AddListener(Events::CloseRedeemPopup, &CharacterPopupController::Offer);
}

void CharacterPopupController::OnUpdate(float /*deltaTime*/)
{
    if (Engine::Input::WentDown(Engine::Key('4')))
        Offer();
}

void CharacterPopupController::Offer()
{
    // Whatever comes of this offer, the last one's ability ends here.
    _freeGet = false;
    _model.CurSpecialAbility = Models::SpecialAbility::None;
    // Level 1 gets no offer, level 2 a free one, and level 3 one only if the video is ready.
    if (_model.Level < PopupLevel) {
        DispatchEvent(Events::ShowMiniVideo);
        return;
    }
    if (_model.Level == PopupLevel) {
        _freeGet = true;
    } else {
        Mivo::ADManager* ads = Mivo::ADManager::Instance();
        // No ad manager counts as no video ready.
        if (!ads || !ads->IsAdReady(VideoPlacement)) {
            DispatchEvent(Events::ShowMiniVideo);
            return;
        }
    }
    DispatchEvent(Events::HideMiniVideo);

    const auto [name, desc, videoName] = _skinSettings.GetRandomSpecialSkinInfo();
    _skinName = name;
    _view.Show(name, desc, videoName, !_freeGet);

    // Despite its name the flag turns true at the first offer shown and stays so. Offers skipped
    // above return earlier and do not count.
    if (!_isFirstShow) {
        _isFirstShow = true;
    } else if (GameManager::SecondAdLogic()) {
        // Not cancelled when the offer closes.
        DelayedCall(InterstitialDelay, [] {
            // Looked up when the delay ends, not when the offer opened, since the manager may be
            // absent by then.
            if (Mivo::ADManager* ads = Mivo::ADManager::Instance())
                ads->OpenAd("extra_win");
        });
    }
}

void CharacterPopupController::OnRewardPressed()
{
    DispatchEvent(Events::ButtonClicked);
    if (_freeGet) {
        TakeCharacter();
        return;
    }
    _adsService.ShowRewardedVideo(VideoPlacement,
                                  Engine::Guarded(this,
                                                  [this](bool isWatched) {
                                                      // A video not watched to the reward leaves the offer
                                                      // open, so the player can try again or close it.
                                                      if (isWatched)
                                                          TakeCharacter();
                                                  }),
                                  RewardedVideoTrigger::Unknown);
}

void CharacterPopupController::TakeCharacter()
{
    // Set before the event goes out, so its listeners already find the new ability in the model.
    _model.CurSpecialAbility = _skinSettings.GetSpecialSkinInfoSpecialAbility(_skinName);
    DispatchEvent(Events::ReplaceCharacter, _skinSettings.GetSpecialSkinInfoPendantIndex(_skinName));
    Close();
}

void CharacterPopupController::OnClosePressed()
{
    DispatchEvent(Events::ButtonClicked);
    Close();
}

// Leaves the ability alone: it is the new one after TakeCharacter, and still None after a refusal.
void CharacterPopupController::Close()
{
    DispatchEvent(Events::ShowMiniVideo);
    _view.Hide();
}

} // namespace Game::Controllers::Canvas
