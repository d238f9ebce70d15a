/*
 * Keeps one per-run map of cross-context bindings beside each container's own. Initialize adds to
 * it and records each type in _published; Dispose and the destructor erase just the recorded
 * types. Lookups consult the shared map before the container's own bindings.
 */
#include "framework/essence/mvc_container.h"

#include "engine/core/per_run.h"
#include "engine/core/type_name.h"
#include "framework/framework_error.h"

#include <map>

namespace Corvix::Essence {
namespace {

/// The bindings that contexts share, for as long as the context that made each lives.
using CrossContextBindings = std::map<std::type_index, std::shared_ptr<Dependency::BindInfoBase>>;

CrossContextBindings& TheCrossContextBindings()
{
    return Engine::PerRun<CrossContextBindings>();
}

} // namespace

MvcContainer::~MvcContainer()
{
    for (const std::type_index type : _published)
        TheCrossContextBindings().erase(type);
}

void MvcContainer::Initialize()
{
    // A second pass would find this container's own types in the shared map and throw.
    if (IsInitialized())
        return;
    DIContainer::Initialize();
    auto& shared = TheCrossContextBindings();
    for (const auto& bindInfo : Bindings()) {
        if (!bindInfo->IsCrossContext())
            continue;
        const std::type_index type = bindInfo->ServiceType();
        // A throw here leaves the earlier types published but recorded, so Dispose or the
        // destructor still withdraws them.
        if (shared.contains(type))
            throw FrameworkError("Type " + Engine::SimpleName(type) + " already added to cross-context.");
        shared.emplace(type, bindInfo);
        _published.push_back(type);
    }
}

void MvcContainer::Dispose()
{
    // The exchange empties the list, so the destructor cannot later erase a type that another
    // context has published since.
    for (const std::type_index type : std::exchange(_published, {}))
        TheCrossContextBindings().erase(type);
    DIContainer::Dispose();
}

bool MvcContainer::HasBinding(std::type_index type) const
{
    return TheCrossContextBindings().contains(type) || HasBindingInfo(type);
}

Dependency::BindInfoBase& MvcContainer::GetBindInfo(std::type_index type)
{
    const auto& shared = TheCrossContextBindings();
    if (const auto found = shared.find(type); found != shared.end())
        return *found->second;
    return DIContainer::GetBindInfo(type);
}

void MvcContainer::NonLazyInitialization(Dependency::BindInfoBase& bindInfo)
{
    // Their parents create them.
    if (!bindInfo.IsController())
        DIContainer::NonLazyInitialization(bindInfo);
}

} // namespace Corvix::Essence
