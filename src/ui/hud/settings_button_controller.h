#pragma once

#include "framework/essence/controller.h"
#include "game/data/popups_manager.h"
#include "ui/hud/settings_button_view.h"

namespace Game::Controllers::Canvas {

/// The settings cog: shown before each run, hidden when it starts; a click asks for the settings popup.
class SettingsButtonController : public Corvix::Essence::Controller {
public:
    SettingsButtonController(Views::Canvas::SettingsButtonView& view,
                             Services::IPopupsManager& popupsManager);

private:
    void ShowButton();

    Views::Canvas::SettingsButtonView& _view;
    Services::IPopupsManager& _popupsManager;
};

} // namespace Game::Controllers::Canvas
