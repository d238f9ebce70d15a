#pragma once

#include "engine/canvas/button.h"

/// A button that clicks only after many quick taps: each tap within `ResetTime` seconds of unscaled
/// time of the one before counts on, a longer pause starts the count again, and the tap that reaches
/// `RequiredTapCount` raises Clicked and starts it again too. It hides a developer's entry in plain sight.
///
///     auto& secret = logo.Add<MultiClickButton>();
///     secret.Clicked.AddListener(this, &QVDebugDialog::OpenDialog);
class MultiClickButton : public Engine::Ui::Button {
public:
    using Button::Button;

    int RequiredTapCount = 10;
    float ResetTime = 1;

    void PointerClick(const Engine::Ui::PointerEvent& event) override;

    int TapCount() const { return _tapCount; }

private:
    float _lastTap = 0;
    int _tapCount = 0;
};
