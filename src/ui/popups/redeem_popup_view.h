#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "engine/particles/canvas_particles.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Game::Views::Canvas {

struct RedeemPopupViewParts {
    Engine::Ui::CanvasGroup& _canvasGroup;
    std::vector<Engine::Ui::CanvasParticles*> _effects;
    /// One text a digit of the code, the most significant first.
    std::vector<Engine::Ui::Text*> _txtNums;
    /// Opens the keypad, once the whole code shows.
    Engine::Ui::Button& _btnRedeem;
    /// A video reveals the whole code.
    Engine::Ui::Button& _btnReward;
    Engine::Ui::Button& _btnClose;
    /// The close button of another layout; it stays hidden.
    Engine::Ui::Button& _btnByteClose;
    /// The hints of the two modes: enter the code now, or collect more eggs.
    Engine::Entity& _redeemTips;
    Engine::Entity& _rewardTips;
    /// Seconds of game time.
    float _showTime = 0.25f;
};

/// The digits of the redeem code found so far, after a level load or restart that counted eggs. With
/// the whole code it offers the keypad; otherwise a video that reveals the rest, when one is ready. It
/// fades in on the persistent game manager, then answers and plays its effects.
class RedeemPopupView : public Engine::WithParts<RedeemPopupViewParts> {
public:
    using WithParts::WithParts;

    static constexpr const char* HiddenDigit = "*";

    Engine::Signal<> RedeemClaimed;
    Engine::Signal<> RewardClick;
    /// Either close button.
    Engine::Signal<> CloseClick;

    /// A digit of -1 shows as HiddenDigit; texts beyond the digits show it too.
    void SetNumbers(const std::vector<int>& digits);
    /// The digits as they show, joined.
    std::string NumbersText() const;
    void Show(bool isUnlockAllCode, bool isRewardAvailable);
    void Hide();
    bool IsShown() const;

protected:
    void Created() override;
};

} // namespace Game::Views::Canvas
