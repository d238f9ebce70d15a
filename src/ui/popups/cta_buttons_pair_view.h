#pragma once

#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "game/components/buttons/cta_button.h"
#include "game/data/game_enums.h"

#include <string>

namespace Game::Views::Canvas {

struct CtaButtonsPairViewParts {
    /// The rewarded placement that the ad button plays.
    std::string _adType;
    /// The watch-a-video button, and the decline button beside it.
    Components::Buttons::CtaButton& _ctaButton;
    Components::Buttons::CtaButton& _secondButton;
    /// A second decline button of another layout, when the popup has one.
    Components::Buttons::CtaButton* _byteSecondButton = nullptr;
    Engine::Ui::Text* _noInternetMessage = nullptr;
    Constants::RewardedVideoTrigger _rewardedVideoTrigger = Constants::RewardedVideoTrigger::Unknown;
};

/// The pair of buttons through which a reward popup offers its reward: an ad button (watch a video for
/// the better reward) and a decline button. Its controller decides which button shows and when; the
/// popup listens only to its signals. Each time the pair becomes active its buttons are hidden at once
/// and Showed is raised; Hidden when it becomes inactive.
///
///     winView._ctaButtons.VideoShowed.AddListener(this, [this] { ClaimMultipliedPressed.Invoke(); });
class CtaButtonsPairView : public Engine::WithParts<CtaButtonsPairViewParts> {
public:
    using WithParts::WithParts;

    /// The ad button was pressed.
    Engine::Signal<> CtaClicked;
    /// The offer is granted: a video was watched, or none was needed.
    Engine::Signal<> VideoShowed;
    /// A requested video was not watched.
    Engine::Signal<> VideoFailed;
    Engine::Signal<> Showed;
    Engine::Signal<> Hidden;

    const std::string& AdType() const { return _adType; }
    Constants::RewardedVideoTrigger RewardedVideoTrigger() const { return _rewardedVideoTrigger; }
    void SetRewardedVideoTrigger(Constants::RewardedVideoTrigger trigger) { _rewardedVideoTrigger = trigger; }
    bool HasNoInternetMessage() const { return _noInternetMessage != nullptr; }

    /// False: the offer needs no video, and the ad button grants it at once. Set before the pair shows.
    bool IsAdsAvailable() const { return _isAdsAvailable; }
    void SetAdsAvailable(bool value);
    void SetCtaEnabled(bool value) { _ctaButton.SetEnabled(value); }
    void SetIconVisible(bool value) { _ctaButton.SetIconVisible(value); }

    /// Fading in.
    void ShowCtaButton();
    void ShowSecondButton();
    void ShowSecondButtonImmediate();
    /// Fading out, both decline buttons.
    void HideSecondButton();
    bool IsSecondButtonShown() const;
    void ShowNoInternetMessage();
    void HideNoInternetMessage();
    /// Hides the three buttons, then deactivates the pair: at once, or once the fades have ended.
    void Hide(bool immediate);

    void DispatchVideoShowed() { VideoShowed.Invoke(); }
    void DispatchVideoFailed() { VideoFailed.Invoke(); }

    Components::Buttons::CtaButton& CtaButton() const { return _ctaButton; }
    Components::Buttons::CtaButton& SecondButton() const { return _secondButton; }

protected:
    void Created() override;
    void Activated() override;
    void Deactivated() override;
    void Destroyed() override;

private:
    Engine::Routine DeactivateWhenHidden();

    bool _isAdsAvailable = true;
};

} // namespace Game::Views::Canvas
