#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/signal.h"
#include "game/components/buttons/screen_button.h"

namespace Game::Views::Canvas {

struct CanvasViewParts {
    /// The whole interface canvas.
    Engine::Ui::RectTransform& _rectTransform;
    /// The full-screen tap area that starts a run.
    Components::Buttons::ScreenButton& _screenButton;
    /// The short-video host's buttons and panels: a desktop shortcut and a follow, which nothing opens in
    /// this edition.
    Engine::Ui::Button& _btnShortcut;
    Engine::Ui::Button& _btnFollowDY;
    Engine::Ui::Button& _btnShortcutClose;
    Engine::Ui::Button& _btnFollowDYClose;
    Engine::Ui::Button& _btnShortcutPress;
    Engine::Ui::Button& _btnFollowDYPress;
    Engine::Entity& _shortcutView;
    Engine::Entity& _followDYView;
    /// The panels that cover the mini-video item while they are open: the redeem-code chain, the hat
    /// shop, the rage offer and the special-character offer. A scene without one of them (a test's)
    /// leaves it out.
    Engine::Entity* _redeemPanel = nullptr;
    Engine::Entity* _inputCodePanel = nullptr;
    Engine::Entity* _succRedeemPanel = nullptr;
    Engine::Entity* _shopPanel = nullptr;
    Engine::Entity& _ragePanel;
    Engine::Entity* _charaSkinPanel = nullptr;
};

/// The root view of the HUD canvas: the tap area that starts a run, and the mini-video item that the
/// pre-run screen shows when nothing covers it, a red-packet window included. It opens the banner when it is
/// created.
class CanvasView : public Engine::WithParts<CanvasViewParts> {
public:
    using WithParts::WithParts;

    /// A press anywhere on the tap area; the host panels' buttons.
    Engine::Signal<> ScreenPressed;
    Engine::Signal<> ShortcutOpen;
    Engine::Signal<> FollowDYOpen;
    Engine::Signal<> ShortcutClose;
    Engine::Signal<> FollowDYClose;
    Engine::Signal<> ShortcutPressed;
    Engine::Signal<> FollowDYPressed;

    Engine::Ui::RectTransform& RectTransform() const { return _rectTransform; }
    bool IsScreenButtonShown() const;

    void HideScreenButton();
    void ShowScreenButton();
    /// At the end of this frame, so that a panel closing now is already gone: shows the mini-video item
    /// when the tap area is up and no panel covers it; otherwise nothing.
    void ShowPushItem();
    void HidePushItem();

    void ShowShortcutView();
    void CloseShortcutView();
    void ShowFollowDYView();
    void CloseFollowDYView();
    /// For scene buttons: hides the two host buttons. Opening them again does nothing in this edition.
    void CloseDYBtn();
    void OpenShortcutBtn() {}
    void OpenDYBtn() {}

protected:
    void Created() override;
    /// One frame later, starts the red packets when the regional configuration has "Hongbao".
    void Started() override;

private:
    Engine::Routine ShowPushItemRoutine();
    Engine::Routine StartHongbaoRoutine();
};

} // namespace Game::Views::Canvas
