/*
 * Keeps the settings of a binding and produces its object. The container calls GetInstance on each
 * resolution: the factory kind runs its function and caches the result if the binding is single,
 * while the instance kind hands back what it was given. The three setters here ask the container
 * whether it is locked before they write.
 */
#include "framework/dependency/bind_info.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "framework/dependency/di_container.h"
#include "framework/framework_error.h"

namespace Corvix::Dependency {

BindInfoBase::BindInfoBase(DIContainer& container, std::type_index serviceType,
                           std::type_index implementationType, bool isController)
    : _container(container), _serviceType(serviceType), _implementationType(implementationType),
      _isController(isController)
{}

void BindInfoBase::SetSingleton(bool isSingleton)
{
    if (!IsLocked())
        _isSingleton = isSingleton;
}

void BindInfoBase::SetLazy(bool isLazy)
{
    if (!IsLocked())
        _isLazy = isLazy;
}

void BindInfoBase::SetUnique(bool isUnique)
{
    if (!IsLocked())
        _isUnique = isUnique;
}

bool BindInfoBase::IsLocked() const
{
    // The container counts as initialized only after its non-lazy objects are made, so these
    // settings can still change while Initialize runs.
    if (!_container.IsInitialized())
        return false;
    Engine::Log::Warning("You can't change any settings in BindInfo when DIContainer is locked.");
    return true;
}

BindInfoFactory::BindInfoFactory(DIContainer& container, std::type_index serviceType,
                                 std::type_index implementationType, bool isController,
                                 std::function<Instance()> factory)
    : BindInfoBase(container, serviceType, implementationType, isController), _factory(std::move(factory))
{
    // Factory bindings wait for first use unless NonLazy is called; given objects keep the default
    // of false.
    _isLazy = true;
}

Instance BindInfoFactory::GetInstance()
{
    if (IsSingleton() && _instance)
        return *_instance;
    // A constructor that asks, through its parameters, for its own type would never end.
    if (_isBeingMade)
        throw FrameworkError("Service with type " + Engine::FullName(ServiceType()) + " depends on itself.");
    // With A taking B and B taking A, the nested request for A finds this set and throws.
    _isBeingMade = true;
    Instance made;
    try {
        made = _factory();
    } catch (...) {
        // Without this reset, a retry after a failed factory would be reported as a
        // self-dependency.
        _isBeingMade = false;
        throw;
    }
    _isBeingMade = false;
    if (!made.object)
        throw FrameworkError("Service with type " + Engine::FullName(ServiceType()) + " was made empty.");
    if (IsSingleton())
        _instance = made;
    return made;
}

BindInfoInstance::BindInfoInstance(DIContainer& container, std::type_index serviceType,
                                   std::type_index implementationType, bool isController, Instance instance)
    : BindInfoBase(container, serviceType, implementationType, isController), _instance(std::move(instance))
{}

} // namespace Corvix::Dependency
