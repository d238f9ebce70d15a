#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "ui/popups/reward_popup_view.h"

namespace Game::Controllers::Canvas {

/// Grants the short-video host's rewards and shows what was granted: 500 gems once for the desktop
/// shortcut (remembered under ShortcutRewardKey), 200 for each shared video, 200 for a level loaded
/// from the desktop icon on a new day, and the follow reward's hat, which the hat shop grants. No host
/// of this edition asks for any of them, so the popup stays closed.
class RewardPopupController : public Corvix::Essence::Controller {
public:
    static constexpr const char* ShortcutRewardKey = "CreateShortcutReward";
    static constexpr int ShortcutGems = 500;
    static constexpr int DesktopGems = 200;
    static constexpr int ShareGems = 200;

    RewardPopupController(Views::Canvas::RewardPopupView& view, Models::GameModel& model);

private:
    void OnLevelLoaded();
    void OnCreateShortcut();
    void Grant(int gems, Views::Canvas::RewardPopupView::RewardType type);

    Views::Canvas::RewardPopupView& _view;
    Models::GameModel& _model;
};

} // namespace Game::Controllers::Canvas
