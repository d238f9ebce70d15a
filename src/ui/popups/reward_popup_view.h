#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/data/localization_settings.h"

#include <memory>
#include <string>

namespace Game::Views::Canvas {

struct RewardPopupViewParts {
    /// The hat of the follow reward.
    Engine::Entity& _skin;
    /// The gems of the other rewards, with their amount.
    Engine::Entity& _diamond;
    Engine::Ui::Text& _txtDiamond;
    /// What the reward is for.
    Engine::Ui::Text& _txtReward;
    Engine::Ui::Button& _btn;
    /// Where the reward's texts, which are ids, find the player's language.
    std::shared_ptr<Configs::LocalizationSettings> _texts;
};

/// The popup that hands over a reward of the short-video host: a hat for following, gems for the
/// desktop shortcut, for a launch from the desktop and for a shared video. It shows and hides at once;
/// the reward is granted before it opens, so closing it only takes it away.
class RewardPopupView : public Engine::WithParts<RewardPopupViewParts> {
public:
    enum class RewardType { FollowDy = 0, CreateShortcut = 1, LaunchFromDesktop = 2, Share = 3 };

    /// The ids of the texts that say what each reward is for.
    static constexpr const char* FollowText = "reward_follow";
    static constexpr const char* ShortcutText = "reward_shortcut";
    static constexpr const char* DesktopText = "reward_desktop";
    static constexpr const char* ShareText = "reward_share";

    using WithParts::WithParts;

    Engine::Signal<> ClaimPressed;

    bool IsShown() const;
    void Show(RewardType type);
    void Hide();

protected:
    void Created() override;

private:
    std::string Localized(const std::string& id) const;
};

} // namespace Game::Views::Canvas
