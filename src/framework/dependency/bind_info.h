#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>

namespace Corvix::Essence {
class Controller;
}

namespace Corvix::Dependency {

class DIContainer;

/// One object handed out by a binding. `object` points at it as the binding's service type; it owns the
/// object, or, for a scene component, only points at it. `controller` is the same object when it is a
/// controller, so the tree can hold it whatever the service type.
struct Instance {
    std::shared_ptr<void> object;
    std::shared_ptr<Essence::Controller> controller;
};

/// How a container serves one service type: by a given object or by making one, once or on every
/// resolution, at initialization or on first use, to one holder at a time or to any, in one context or
/// in all. The settings are frozen once the container is locked.
class BindInfoBase {
public:
    BindInfoBase(DIContainer& container, std::type_index serviceType, std::type_index implementationType,
                 bool isController);
    virtual ~BindInfoBase() = default;
    BindInfoBase(const BindInfoBase&) = delete;
    BindInfoBase& operator=(const BindInfoBase&) = delete;

    virtual Instance GetInstance() = 0;

    /// Each logs a warning and changes nothing once the container is locked.
    void SetSingleton(bool isSingleton);
    void SetLazy(bool isLazy);
    void SetUnique(bool isUnique);
    void CrossContext() { _isCrossContext = true; }

    std::type_index ServiceType() const { return _serviceType; }
    std::type_index ImplementationType() const { return _implementationType; }
    bool IsSingleton() const { return _isSingleton; }
    /// A binding with many instances is never unique.
    bool IsUnique() const { return _isUnique && _isSingleton; }
    bool IsLazy() const { return _isLazy; }
    bool IsCrossContext() const { return _isCrossContext; }
    /// The service or the implementation derives from Controller.
    bool IsController() const { return _isController; }

protected:
    bool _isLazy = false;

private:
    bool IsLocked() const;

    DIContainer& _container;
    std::type_index _serviceType;
    std::type_index _implementationType;
    bool _isSingleton = true;
    bool _isCrossContext = false;
    bool _isUnique = false;
    bool _isController = false;
};

/// Makes its object with a function: the container's constructor call or one of the caller's.
class BindInfoFactory final : public BindInfoBase {
public:
    BindInfoFactory(DIContainer& container, std::type_index serviceType, std::type_index implementationType,
                    bool isController, std::function<Instance()> factory);

    Instance GetInstance() override;

private:
    std::function<Instance()> _factory;
    std::optional<Instance> _instance;
    bool _isBeingMade = false;
};

/// Hands out the object that it was given.
class BindInfoInstance final : public BindInfoBase {
public:
    BindInfoInstance(DIContainer& container, std::type_index serviceType, std::type_index implementationType,
                     bool isController, Instance instance);

    Instance GetInstance() override { return _instance; }

private:
    Instance _instance;
};

} // namespace Corvix::Dependency
