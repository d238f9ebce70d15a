/*
 * Covers the screen with the loader at OnPurchaseStarted and uncovers it at OnPurchaseFinished;
 * loader and settings are held by reference, so both must outlive the controller.
 */
#include "platform/purchases/in_apps_controller.h"

namespace Game::Features::Infra::Controllers {

InAppsController::InAppsController(Components::LoaderView& loader, Configs::InAppsSettings& settings)
    : _loader(loader), _settings(settings)
{}

void InAppsController::OnPurchaseStarted()
{
    _loader.Show(false);
}

void InAppsController::OnPurchaseFinished()
{
    _loader.Hide(false);
}

} // namespace Game::Features::Infra::Controllers
