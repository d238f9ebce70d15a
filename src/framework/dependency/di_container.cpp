#include "framework/dependency/di_container.h"

#include "engine/core/per_run.h"
#include "engine/core/type_name.h"
#include "framework/framework_error.h"

namespace Corvix::Dependency {

Instance DIContainer::GetInstance(std::type_index type)
{
    return Resolve(type).instance;
}

DIContainer::Resolved DIContainer::Resolve(std::type_index type)
{
    BindInfoBase& bindInfo = GetBindInfo(type);
    if (bindInfo.IsUnique()) {
        // The hold is taken before the object is made, and kept if making it fails.
        if (!_lockedBindings.insert(&bindInfo).second)
            throw FrameworkError("Service type " + Engine::FullName(type) + " is locked.");
    }
    return {bindInfo, bindInfo.GetInstance()};
}

bool DIContainer::HasBinding(std::type_index type) const
{
    return HasBindingInfo(type);
}

bool DIContainer::HasBindingInfo(std::type_index type) const
{
    return _bindingsByType.contains(type);
}

BindInfoBase& DIContainer::GetBindInfo(std::type_index type)
{
    const auto found = _bindingsByType.find(type);
    if (found == _bindingsByType.end())
        throw FrameworkError("No bindings for " + Engine::FullName(type));
    return *found->second;
}

void DIContainer::ReleaseInstance(std::type_index instanceType)
{
    // A class bound under an interface is found by its implementation.
    for (const auto& bindInfo : _bindings)
        if (bindInfo->IsUnique() &&
            (bindInfo->ServiceType() == instanceType ||
             (bindInfo->ImplementationType() == instanceType && !HasBindingInfo(instanceType))))
            _lockedBindings.erase(bindInfo.get());
}

void DIContainer::Initialize()
{
    if (_isInitialized)
        return;
    // A non-lazy object may bind nothing, but it may resolve further lazy ones.
    for (size_t i = 0; i < _bindings.size(); ++i)
        if (const std::shared_ptr<BindInfoBase> bindInfo = _bindings[i]; !bindInfo->IsLazy())
            NonLazyInitialization(*bindInfo);
    _isInitialized = true;
}

void DIContainer::NonLazyInitialization(BindInfoBase& bindInfo)
{
    GetInstance(bindInfo.ServiceType());
}

void DIContainer::Dispose()
{
    struct Forgotten {
        std::vector<std::shared_ptr<BindInfoBase>> bindings;
        std::vector<std::shared_ptr<void>> injected;
    };
    // Controllers that were disposed a moment ago may still be standing on these objects.
    Engine::KeepUntilFrameEnds(
        std::make_shared<Forgotten>(Forgotten{std::exchange(_bindings, {}), std::exchange(_injected, {})}));
    _bindingsByType.clear();
    _lockedBindings.clear();
}

BindInfoBase& DIContainer::Add(std::shared_ptr<BindInfoBase> bindInfo)
{
    if (_isInitialized)
        throw FrameworkError("DIContainer is locked, you can't add new bindings.");
    const std::type_index type = bindInfo->ServiceType();
    if (_bindingsByType.contains(type))
        throw FrameworkError("Service with type " + Engine::FullName(type) + " is already binded.");
    _bindingsByType.emplace(type, bindInfo.get());
    return *_bindings.emplace_back(std::move(bindInfo));
}

} // namespace Corvix::Dependency
