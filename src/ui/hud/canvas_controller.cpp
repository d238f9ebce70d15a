/*
 * Joins the canvas view to the game's events: presses become events for the rest of the game, and
 * level events raise or lower the tap area and the mini-video item. The constructor does all the
 * wiring, and nothing runs per frame.
 */
#include "ui/hud/canvas_controller.h"

#include "game/data/events.h"
#include "game/data/level_events.h"
#include "sdk/ad_manager.h"
#include "sdk/douyin_manager.h"

namespace Game::Controllers::Canvas {

using namespace Constants;

CanvasController::CanvasController(Views::Canvas::CanvasView& view, Models::GameModel& gameModel)
    : _view(view), _gameModel(gameModel)
{
    _view.ScreenPressed.AddListener(this, &CanvasController::OnScreenPressed);
    _view.ShortcutOpen.AddListener(this, [this] { _view.ShowShortcutView(); });
    _view.ShortcutClose.AddListener(this, [this] { _view.CloseShortcutView(); });
    _view.FollowDYClose.AddListener(this, [this] { _view.CloseFollowDYView(); });
    _view.ShortcutPressed.AddListener(this, &CanvasController::OnShortcutPressed);
    AddListener(LevelEvents::Started, [this] {
        _view.HideScreenButton();
        _view.HidePushItem();
    });
    AddListener(LevelEvents::Load, [this] { _view.ShowScreenButton(); });
    AddListener(LevelEvents::Restart, [this] {
        // The tap area must be up by the end of this frame, when the view decides whether the item
        // may show.
        _view.ShowScreenButton();
        _view.ShowPushItem();
    });
    AddListener(Events::ShowMiniVideo, [this] { _view.ShowPushItem(); });
    AddListener(Events::HideMiniVideo, [this] { _view.HidePushItem(); });
}

void CanvasController::OnScreenPressed()
{
    // Without an ad manager the tap counts as having no ready video, so it still raises
    // ScreenClicked.
    Mivo::ADManager* ads = Mivo::ADManager::Instance();
    if (ads && ads->IsAdReady("dj_mfzs"))
        DispatchEvent(LevelEvents::BeforeStarted);
    else
        DispatchEvent(Events::ScreenClicked);
}

void CanvasController::OnShortcutPressed()
{
    DouyinManager* host = DouyinManager::Instance();
    if (!host)
        return;
    host->CreateShortcut(Engine::Guarded(this, [this](bool isCreated) {
        // A refusal leaves the panel open and raises no event, so the player can press again.
        if (!isCreated)
            return;
        _view.CloseShortcutView();
        DispatchEvent(Events::CreateShortcut);
    }));
}

} // namespace Game::Controllers::Canvas
