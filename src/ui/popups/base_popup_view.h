#pragma once

#include "engine/canvas/image.h"
#include "engine/core/signal.h"
#include "game/components/hidable_component.h"

namespace Game::Views::Popups {

struct BasePopupViewParts {
    /// Darkens the screen behind the popup and takes every touch that would reach what lies there.
    Engine::Ui::Image& _backdrop;
    /// The popup's own content, above the backdrop; it pops in and out about its pivot.
    Engine::Entity& _panel;
};

/// The base of the full-screen popups' views. It covers the whole canvas; Show fades it in over
/// `_showTime` seconds of unscaled time while the panel pops from a little smaller to its size, and Hide
/// fades it out while the panel shrinks a little, then deactivates it. PopupShowed is raised as Show
/// begins, PopupHidden once the view is gone: at the end of the fade, or at once when it was not on
/// screen. A Show while a hide runs takes the hide back. The backdrop takes touches from the moment the
/// view is active; the panel's controls answer once the fade-in ends.
///
///     auto& view = popup.Add<SettingsPopupView>({...}, BasePopupViewParts{._backdrop = dim, ._panel =
///     panel}); view.PopupHidden.AddListener(this, &SettingsPopupController::OnHidden);
class BasePopupView : public Engine::WithParts<BasePopupViewParts, Components::HidableComponent> {
public:
    /// The panel's scale where the pop in starts, and where the shrink out ends.
    static constexpr float PopInScale = 0.8f;
    static constexpr float PopOutScale = 0.9f;
    static constexpr Engine::Color BackdropColor = Engine::Colors::Black.WithAlpha(0.6f);

    BasePopupView(Engine::Entity& entity, Parts parts, float showTime = 0.25f);

    Engine::Signal<> PopupShowed;
    Engine::Signal<> PopupHidden;

    /// Activates the view and raises PopupShowed.
    virtual void Show();
    /// Deactivates the view, faded when it is on screen, and then raises PopupHidden.
    virtual void Hide();

    bool IsHiding() const { return _isHiding; }

protected:
    Engine::Routine ShowRoutine() override;
    Engine::Routine HideRoutine() override;
    /// A hide cut short, by a parent that went inactive, still ends in PopupHidden.
    void Deactivated() override;
    /// Ends a hide: deactivates the view, puts its fade and pop back, and raises PopupHidden.
    void FinishHide();

private:
    bool _isHiding = false;
};

} // namespace Game::Views::Popups
