#pragma once

#include "framework/dependency/bind_info.h"

namespace Corvix::Dependency {

/// What a binding of an existing object offers to change: only its reach across contexts.
class InstanceBinder {
public:
    explicit InstanceBinder(BindInfoBase& bindInfo) : _bindInfo(&bindInfo) {}

    /// Visible to every context once this one initializes. Not for a unique binding.
    InstanceBinder CrossContext();

protected:
    BindInfoBase* _bindInfo;
};

/// The settings of a binding that the container serves itself, for chains such as
/// `BindController<BossController>().NonLazy()`. Good only until the container is locked.
class DIBinder : public InstanceBinder {
public:
    using InstanceBinder::InstanceBinder;

    DIBinder AsSingle();
    /// A new object on every resolution.
    DIBinder AsMultiply();
    DIBinder Lazy();
    DIBinder NonLazy();
    DIBinder ForAnyHolders();
    /// One holder at a time, until it releases the object. Not for a cross-context binding.
    DIBinder ForUniqueHolder();
    DIBinder CrossContext();
};

} // namespace Corvix::Dependency
