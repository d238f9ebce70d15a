/*
 * Hands the request to quit to the platform back end, which exists only on a manager obtained
 * through Instance, since that is where CreateInterface runs.
 */
#pragma once

#include "sdk/back_ends.h"
#include "sdk/persistent_singleton.h"

namespace Mivo {

/// Quitting through the host application.
class ToolManager : public Extend::PersistentSingleton<ToolManager, ToolBase> {
public:
    static constexpr const char* TypeName = "ToolManager";

    using PersistentSingleton::PersistentSingleton;
    static std::unique_ptr<ToolBase> CreateBackEnd() { return std::make_unique<ToolAndroid>(); }

    void ApplicationExit() { mInterface->ApplicationExit(); }
};

} // namespace Mivo
