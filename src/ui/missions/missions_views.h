#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <string>

/// The missions' views, found in the scene by the missions context. They are laid out but play
/// nothing yet: the module counts missions without showing them.
namespace Corvix::Hyper::Features::Missions::Views {

struct MissionItemViewParts {
    Engine::Animator& _animator;
    Engine::Ui::Button& _claimButton;
    Engine::Ui::Slider& _progressBar;
    Engine::Ui::Text& _descriptionText;
    Engine::Ui::Text& _rewardText;
    Engine::Ui::Text& _completeText;
    Engine::Ui::Text& _claimButtonText;
};

/// One mission of the list: its description, a bar of its progress and its reward.
class MissionItemView : public Engine::WithParts<MissionItemViewParts> {
public:
    using WithParts::WithParts;

    void SetDescription(const std::string& description) { _descriptionText.SetText(description); }
    /// 0..1 of the target.
    void SetProgress(float progress) { _progressBar.SetValue(progress); }
    /// As a plain whole number.
    void SetReward(int64_t reward) { _rewardText.SetText(std::to_string(reward)); }
};

/// The badge that would lead to the missions list.
class MissionsIndicatorView : public Engine::Component {
public:
    using Component::Component;
};

/// Where a completed mission would be announced.
class MissionsNotifierView : public Engine::Component {
public:
    using Component::Component;

    /// Plays nothing yet.
    void PlayCompleteAnimation(const std::string& /*description*/, int64_t /*reward*/) {}
};

struct MissionsPopupViewParts {
    MissionItemView& _items;
};

/// The list of missions.
class MissionsPopupView : public Engine::WithParts<MissionsPopupViewParts> {
public:
    using WithParts::WithParts;

    MissionItemView& Items() const { return _items; }
    /// Shows nothing yet.
    void Show() {}
};

} // namespace Corvix::Hyper::Features::Missions::Views
