/*
 * Passes button presses on as signals and decides when the mini-video item may show. ShowPushItem
 * only starts a routine; the decision is made at the end of the frame from the tap area, the
 * panels and the red-packet windows as they stand then, while HidePushItem acts at once. The SDK
 * managers are fetched at each use, and a null one just skips its step.
 */
#include "ui/hud/canvas_view.h"

#include "engine/scene/entity.h"
#include "platform/regional/hongbao/hongbao_ctrl.h"
#include "platform/regional/hongbao/hongbao_uis.h"
#include "sdk/ad_manager.h"
#include "sdk/core_manager.h"
#include "sdk/game_manager.h"

namespace Game::Views::Canvas {

void CanvasView::Created()
{
    _screenButton.Pressed.AddListener(this, [this] { ScreenPressed.Invoke(); });
    const std::pair<Engine::Ui::Button*, Engine::Signal<>*> buttons[] = {
        {&_btnShortcut, &ShortcutOpen},         {&_btnFollowDY, &FollowDYOpen},
        {&_btnShortcutClose, &ShortcutClose},   {&_btnFollowDYClose, &FollowDYClose},
        {&_btnShortcutPress, &ShortcutPressed}, {&_btnFollowDYPress, &FollowDYPressed}};
    for (const auto& [button, signal] : buttons)
        button->Clicked.AddListener(this, [signal] { signal->Invoke(); });
    if (Mivo::ADManager* ads = Mivo::ADManager::Instance())
        ads->OpenAd("banner");
    // A red-packet window closes the mini-video item while it shows.
    HongbaoStarter::HongbaoUIs::onHongbaoUIHide().AddListener(this, &CanvasView::ShowPushItem);
    HongbaoStarter::HongbaoUIs::onHongbaoUIShow().AddListener(this, &CanvasView::HidePushItem);
}

void CanvasView::Started()
{
    StartRoutine(StartHongbaoRoutine());
}

Engine::Routine CanvasView::StartHongbaoRoutine()
{
    co_await Engine::NextFrame();
    Mivo::CoreManager* core = Mivo::CoreManager::Instance();
    // An empty value counts as not configured, and then no red packets are started.
    if (core && !core->getConfigTarnuValue("Hongbao").empty())
        HongbaoStarter::HongbaoCtrl::CheckShowHongbao(nullptr);
}

bool CanvasView::IsScreenButtonShown() const
{
    return _screenButton.GetEntity().IsActiveSelf();
}

void CanvasView::HideScreenButton()
{
    _screenButton.GetEntity().SetActive(false);
}

void CanvasView::ShowScreenButton()
{
    _screenButton.GetEntity().SetActive(true);
}

void CanvasView::ShowPushItem()
{
    StartRoutine(ShowPushItemRoutine());
}

Engine::Routine CanvasView::ShowPushItemRoutine()
{
    co_await Engine::EndOfFrame();
    // Checked after the wait, so a run that starts in the same frame, hiding the tap area, also
    // keeps the item away.
    if (!_screenButton.GetEntity().IsActiveSelf())
        co_return;
    for (const Engine::Entity* panel :
         {_inputCodePanel, _redeemPanel, _succRedeemPanel, _shopPanel, &_ragePanel, _charaSkinPanel})
        if (panel && panel->IsActiveSelf())
            co_return;
    if (HongbaoStarter::HongbaoUIs::IsAnyShowing())
        co_return;
    if (GameManager* manager = GameManager::Instance())
        manager->ShowMiniVideo();
}

void CanvasView::ShowShortcutView()
{
    _shortcutView.SetActive(true);
}

void CanvasView::CloseShortcutView()
{
    _shortcutView.SetActive(false);
}

void CanvasView::ShowFollowDYView()
{
    _followDYView.SetActive(true);
}

void CanvasView::CloseFollowDYView()
{
    _followDYView.SetActive(false);
}

void CanvasView::CloseDYBtn()
{
    _btnShortcut.GetEntity().SetActive(false);
    _btnFollowDY.GetEntity().SetActive(false);
}

// This does not cancel a show still waiting for the end of the frame; that one is settled by the
// checks in ShowPushItemRoutine.
void CanvasView::HidePushItem()
{
    if (GameManager* manager = GameManager::Instance())
        manager->HideMiniVideo();
}

} // namespace Game::Views::Canvas
