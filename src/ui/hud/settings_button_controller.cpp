/*
 * Shows the settings button around the run and opens the popup on a click. Load and restart share
 * one handler, so the button returns whichever way the next run is prepared.
 */
#include "ui/hud/settings_button_controller.h"

#include "engine/scene/entity.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Canvas {

using namespace Constants;

SettingsButtonController::SettingsButtonController(Views::Canvas::SettingsButtonView& view,
                                                   Services::IPopupsManager& popupsManager)
    : _view(view), _popupsManager(popupsManager)
{
    _view.Clicked.AddListener(this, [this] {
        _popupsManager.ShowPopup(PopupType::Settings);
        DispatchEvent(Events::ButtonClicked);
    });
    AddListener(LevelEvents::Loaded, &SettingsButtonController::ShowButton);
    AddListener(LevelEvents::Restart, &SettingsButtonController::ShowButton);
    AddListener(LevelEvents::Started, [this] { _view.Hide(false); });
}

void SettingsButtonController::ShowButton()
{
    // Creative mode is checked at each load and restart, so a button still on show from before is
    // taken away as well.
    if (DataTypes::GameFlags::IsCreativeMode())
        _view.Hide(true);
    else
        _view.Show(false);
}

} // namespace Game::Controllers::Canvas
