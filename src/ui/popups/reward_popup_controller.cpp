/*
 * Answers events about the short-video host by granting gems and opening the reward view. The gem
 * rewards go through Grant, while the follow event opens the view without granting anything here.
 * A level load does not grant directly: it raises the desktop event, which this same controller
 * hears.
 */
#include "ui/popups/reward_popup_controller.h"

#include "engine/core/calendar.h"
#include "engine/storage/preferences.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "sdk/common_tools.h"
#include "sdk/douyin_manager.h"

namespace Game::Controllers::Canvas {

using Constants::Events;
using Constants::LevelEvents;
using RewardType = Views::Canvas::RewardPopupView::RewardType;

RewardPopupController::RewardPopupController(Views::Canvas::RewardPopupView& view, Models::GameModel& model)
    : _view(view), _model(model)
{
    AddListener(Events::FollowDY, [this] { _view.Show(RewardType::FollowDy); });
    AddListener(Events::CreateShortcut, &RewardPopupController::OnCreateShortcut);
    AddListener(Events::LaunchFromDesktop, [this] { Grant(DesktopGems, RewardType::LaunchFromDesktop); });
    AddListener(Events::SuccShare, [this] { Grant(ShareGems, RewardType::Share); });
    AddListener(LevelEvents::Loaded, &RewardPopupController::OnLevelLoaded);
    _view.ClaimPressed.AddListener(this, [this] { _view.Hide(); });
}

void RewardPopupController::OnLevelLoaded()
{
    // Without a host there is no desktop launch to reward. The day is compared with the model's
    // LoginDate, so a second load on that date raises nothing.
    const DouyinManager* host = DouyinManager::Instance();
    if (host && host->IsLaunchFromDesktop() &&
        CommonTools::IsNewDay(_model.LoginDate, Engine::Calendar::Now()))
        DispatchEvent(Events::LaunchFromDesktop);
}

void RewardPopupController::OnCreateShortcut()
{
    // An absent or zero key means the shortcut is still unpaid; after the grant below, a repeated
    // event stops here and does not open the popup either.
    if (Engine::Preferences::GetInt(ShortcutRewardKey) != 0)
        return;
    Grant(ShortcutGems, RewardType::CreateShortcut);
    Engine::Preferences::SetInt(ShortcutRewardKey, 1);
}

void RewardPopupController::Grant(int gems, RewardType type)
{
    // The amount shown is not passed on: the view writes its own "+500" and "+200", so a change to
    // the gem constants has to be made there too.
    DispatchEvent(Events::ClaimRewards, DataTypes::ClaimRewardsData(Constants::RewardType::Gems, gems, {}));
    _view.Show(type);
}

} // namespace Game::Controllers::Canvas
