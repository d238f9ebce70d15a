#pragma once

#include "engine/canvas/image.h"
#include "game/components/buttons/text_button.h"

namespace Game::Components::Buttons {

struct CtaButtonParts {
    Engine::Entity& _spinnerTransform;
    Engine::Ui::Image& _videoIcon;
    /// The button's background.
    Engine::Ui::Image& _image;
    Engine::Color _normalColor = Engine::Colors::White;
    Engine::Color _disabledColor = Engine::Colors::White;
    /// Degrees per second.
    float _spinnerSpeed = -25;
};

/// The watch-a-video button. Enabled with a video to offer, it shows the video icon; disabled while
/// a video is on offer, it shows a turning spinner instead; with no video on offer it shows neither.
///
///     cta.SetAdsAvailable(ads.IsAdReady(placement));
///     cta.SetEnabled(false);   // a spinner while the video loads
class CtaButton : public Engine::WithParts<CtaButtonParts, TextButton> {
public:
    static constexpr float DisabledAlpha = 0.5f;

    using WithParts::WithParts;

    bool IsEnabled() const { return _isEnabled; }
    bool IsAdsAvailable() const { return _isAdsAvailable; }

    void SetEnabled(bool value);
    void SetAdsAvailable(bool value);
    /// One frame later, and also while the button is inactive: the frame's routine runs on the
    /// persistent game manager.
    void SetIconVisible(bool visible);

protected:
    /// As the base, but interactable afterwards only while enabled.
    Engine::Routine ShowRoutine() override;
    void Update() override;

private:
    void Refresh();

    bool _isEnabled = true;
    bool _isAdsAvailable = true;
};

} // namespace Game::Components::Buttons
