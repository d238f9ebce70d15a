/*
 * Ties each of the view's three signals to its answer in the constructor, and keeps no state of
 * its own.
 */
#include "ui/popups/gdpr_popup_controller.h"

#include "engine/core/device.h"

namespace Game::Controllers::Canvas {

GdprPopupController::GdprPopupController(Views::Canvas::GdprPopupView& view,
                                         Configs::CommonSettings& settings)
    : _view(view), _settings(settings)
{
    _view.CheckBoxClicked.AddListener(this, [this](bool isChecked) { _view.SetPlayEnabled(isChecked); });
    // The address is read from the settings at each press, not copied at construction.
    _view.PolicyClicked.AddListener(this, [this] { Engine::Device::Get().OpenUrl(_settings.PolicyURL); });
    _view.PlayClicked.AddListener(this, [this] { _view.Hide(); });
}

} // namespace Game::Controllers::Canvas
