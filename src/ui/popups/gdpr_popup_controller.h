#pragma once

#include "framework/essence/controller.h"
#include "game/data/common_settings.h"
#include "ui/popups/gdpr_popup_view.h"

namespace Game::Controllers::Canvas {

/// Answers the consent popup: the ticked box lets the player press play, which closes it; the policy
/// link opens CommonSettings.PolicyURL in the system's browser. Nothing in this edition opens the
/// popup.
class GdprPopupController : public Corvix::Essence::Controller {
public:
    GdprPopupController(Views::Canvas::GdprPopupView& view, Configs::CommonSettings& settings);

private:
    Views::Canvas::GdprPopupView& _view;
    Configs::CommonSettings& _settings;
};

} // namespace Game::Controllers::Canvas
