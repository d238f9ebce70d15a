#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <map>
#include <string>

namespace Vandry {

/// The publisher's remote variables, fetched through the host. The host answers a fetch with a message
/// to the entity "VandryRemoteConfig": a JSON object of names and integers. Until then, and for names
/// that the answer leaves out, the defaults hold. Main thread only.
class VandryRemoteConfig : public Engine::Component {
public:
    static constexpr const char* EntityName = "VandryRemoteConfig";
    static constexpr const char* FetchedMethod = "OnValuesFetched";

    using Component::Component;

    static void SetDefaultValues(const std::map<std::string, int>& values);
    /// Asks the host; the callback comes with its answer, in a later frame. A host that cannot be asked
    /// never calls back.
    static void FetchValues(std::function<void()> callback);
    /// True when the value is 1.
    static bool GetBoolValue(const std::string& key);

protected:
    void MessageReceived(const std::string& method, const std::string& text) override;
};

} // namespace Vandry
