/*
 * Registers what the missions' controllers take in their constructors: the model and the three
 * views looked up in the hierarchy. The settings and the local data service are not bound here and
 * must come from elsewhere.
 */
#include "ui/missions/missions_context.h"

#include "ui/missions/missions_controllers.h"

namespace Corvix::Hyper::Features::Missions {

void MissionsContext::InstallBindings()
{
    Bind<Models::MissionsModel>();
    BindController<Controllers::MissionsController>();
    BindController<Controllers::MissionsIndicatorController>();
    BindController<Controllers::MissionsNotifierController>();
    BindController<Controllers::MissionsPopupController>();
    BindFromHierarchy<Views::MissionsIndicatorView>();
    BindFromHierarchy<Views::MissionsNotifierView>();
    BindFromHierarchy<Views::MissionsPopupView>();
}

} // namespace Corvix::Hyper::Features::Missions
