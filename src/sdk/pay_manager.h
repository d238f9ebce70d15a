#pragma once

#include "sdk/back_ends.h"
#include "sdk/persistent_singleton.h"

namespace Mivo {

/// The channel's own exit dialog and more-games page, where it has them.
class PayManager : public Extend::PersistentSingleton<PayManager, PayBase> {
public:
    static constexpr const char* TypeName = "PayManager";

    using PersistentSingleton::PersistentSingleton;
    static std::unique_ptr<PayBase> CreateBackEnd() { return std::make_unique<PayAndroid>(); }

    bool IsSupportExit() { return mInterface->IsSupportExit(); }
    void OpenExitGame() { mInterface->OpenExitGame(); }
    bool IsMoreGameBtn() { return mInterface->IsMoreGameBtn(); }
    void OpenMoreGame() { mInterface->OpenMoreGame(); }
};

} // namespace Mivo
