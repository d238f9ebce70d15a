/*
 * Passes level and event statistics straight to the back end that the singleton base creates.
 * Callers go through Instance, which sets up mInterface before it first returns the manager and
 * answers null once the manager was destroyed.
 */
#pragma once

#include "sdk/back_ends.h"
#include "sdk/persistent_singleton.h"

namespace Mivo {

/// The publisher's statistics: custom events and the start and end of levels.
class TjManager : public Extend::PersistentSingleton<TjManager, TjBase> {
public:
    // Names the entity too, and gives the tag "Tj" once "Manager" is cut out.
    static constexpr const char* TypeName = "TjManager";

    using PersistentSingleton::PersistentSingleton;
    static std::unique_ptr<TjBase> CreateBackEnd() { return std::make_unique<TjAndroid>(); }

    void TJCustomEvent(const std::string& eventId) { mInterface->TJCustomEvent(eventId); }
    void TJCustomEvent(const std::string& eventId, const std::string& label)
    {
        mInterface->TJCustomEvent(eventId, label);
    }
    void StartLevel(const std::string& level) { mInterface->StartLevel(level); }
    void FinishLevel(const std::string& level, const std::string& score)
    {
        mInterface->FinishLevel(level, score);
    }
    void FailLevel(const std::string& level, const std::string& score)
    {
        mInterface->FailLevel(level, score);
    }
};

} // namespace Mivo
