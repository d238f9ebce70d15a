#pragma once

#include "framework/essence/context_base.h"

/// The missions module's own scene context. It binds the model, the controllers and the views found
/// below it, and creates no controller: a scene that wants the missions running creates them. Its
/// settings come from the scene, with AddSettings(MissionsSettings).
namespace Corvix::Hyper::Features::Missions {

class MissionsContext : public Essence::ContextBase {
public:
    using ContextBase::ContextBase;

private:
    void InstallBindings() override;
};

} // namespace Corvix::Hyper::Features::Missions
