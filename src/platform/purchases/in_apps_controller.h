#pragma once

#include "framework/essence/controller.h"
#include "game/components/loader_view.h"
#include "game/data/in_apps_settings.h"

/// The purchases of the store, outside the regional edition. While a purchase is under way the loader
/// covers the screen; its end takes the loader away, and a failure leaves things as they are. Nothing
/// in this edition starts a purchase.
namespace Game::Features::Infra::Controllers {

class InAppsController : public Corvix::Essence::Controller {
public:
    InAppsController(Components::LoaderView& loader, Configs::InAppsSettings& settings);

    void OnPurchaseStarted();
    void OnPurchaseFinished();
    void OnPurchaseFailed() {}

    const Configs::InAppsSettings& Settings() const { return _settings; }

private:
    Components::LoaderView& _loader;
    Configs::InAppsSettings& _settings;
};

} // namespace Game::Features::Infra::Controllers
