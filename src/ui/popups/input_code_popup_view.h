#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

#include <array>
#include <string>

namespace Game::Views::Canvas {

struct InputCodePopupViewParts {
    /// On the keypad panel.
    Engine::Ui::CanvasGroup& _canvasGroup;
    /// The parent of the ten digit buttons, each named after its digit.
    Engine::Entity& _numbers;
    /// The HUD button that opens the keypad before a run.
    Engine::Ui::Button& _btnPopup;
    Engine::Ui::Button& _btnClose;
    Engine::Ui::Button& _btnRedeem;
    /// Clears the entered digits.
    Engine::Ui::Button& _btnInput;
    Engine::Ui::Text& _inputField;
    /// The keypad itself; the view's own entity carries the HUD button as well.
    Engine::Entity& _popupContent;
    /// Seconds of game time.
    float _showTime = 0.25f;
};

/// The keypad for a redeem code, and the HUD button that opens it before a run. Each digit button under
/// _numbers writes its own name, the digit, on its first text and raises NumberPressed of that digit.
/// The keypad fades in on the persistent game manager; with the second advert rule its close button
/// comes only after CloseButtonDelay seconds of game time.
class InputCodePopupView : public Engine::WithParts<InputCodePopupViewParts> {
public:
    using WithParts::WithParts;

    static constexpr float CloseButtonDelay = 1.5f;

    Engine::Signal<> ShowPressed;
    Engine::Signal<> RedeemPressed;
    Engine::Signal<> ReinputPressed;
    Engine::Signal<> ClosePressed;
    std::array<Engine::Signal<>, 10> NumberPressed;

    const std::string& InputNumbers() const { return _inputField.GetText(); }
    void SetInputNumbers(const std::string& text) { _inputField.SetText(text); }

    void ShowContent(bool delaysCloseButton);
    /// The keypad closes and forgets what was entered.
    void HideContent();
    bool IsContentShown() const;

protected:
    void Created() override;
};

} // namespace Game::Views::Canvas
