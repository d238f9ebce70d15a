#pragma once

#include "game/data/game_model.h"
#include "game/data/win_popup_settings.h"
#include "ui/popups/base_popup_controller.h"
#include "ui/popups/win_popup_view.h"

namespace Game::Controllers::Popups {

/// The first popup after a won level. After WinPopupSettings.PopupShowDelay it counts the reward up and
/// offers it plainly or multiplied by RewardsMultiplier after a rewarded video (free on the first
/// level). A claim raises Events::ClaimRewards from the claimed button, which the gem balance turns into
/// flying gems, and hides the popup after PopupHideDelay. A restart stops it in any state.
class WinPopupController : public BasePopupController<> {
public:
    WinPopupController(Views::Popups::WinPopupView& view, Models::GameModel& gameModel,
                       Configs::WinPopupSettings& settings);

    /// ActiveMultiplier times the mobs (the gems in a gem rush), to the nearest, halves to even.
    int DefaultRewards() const;
    /// RewardsMultiplier times DefaultRewards, rounded the same way.
    int MultipliedRewards() const;

private:
    void OnShowPopup() override;
    Engine::Routine Showing();
    void Claim(int amount, Engine::Vec3 origin, bool isPlain);

    Views::Popups::WinPopupView& _view;
    Models::GameModel& _gameModel;
    Configs::WinPopupSettings& _settings;
};

} // namespace Game::Controllers::Popups
