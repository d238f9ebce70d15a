#include "ui/hud/canvas_view.h"

#include "engine/scene/entity.h"
#include "sdk/ad_manager.h"
#include "sdk/game_manager.h"

namespace Game::Views::Canvas {

void CanvasView::Created()
{
    _screenButton.Pressed.AddListener(this, [this] { ScreenPressed.Invoke(); });
    if (Mivo::ADManager* ads = Mivo::ADManager::Instance())
        ads->OpenAd("banner");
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
    if (!_screenButton.GetEntity().IsActiveSelf() || _ragePanel.IsActiveSelf())
        co_return;
    if (GameManager* manager = GameManager::Instance())
        manager->ShowMiniVideo();
}

void CanvasView::HidePushItem()
{
    if (GameManager* manager = GameManager::Instance())
        manager->HideMiniVideo();
}

} // namespace Game::Views::Canvas
