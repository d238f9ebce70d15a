/*
 * Chained settings for one binding. Each step passes its setting to the container's binding and
 * returns a copy of the binder that points at the same one, so changes apply at once and the later
 * of two opposite calls wins.
 */
#include "framework/dependency/di_binder.h"

#include "framework/framework_error.h"

namespace Corvix::Dependency {

InstanceBinder InstanceBinder::CrossContext()
{
    if (_bindInfo->IsUnique())
        throw FrameworkError("Unique binding can't be cross-context.");
    _bindInfo->CrossContext();
    return *this;
}

DIBinder DIBinder::AsSingle()
{
    _bindInfo->SetSingleton(true);
    return *this;
}

DIBinder DIBinder::AsMultiply()
{
    _bindInfo->SetSingleton(false);
    return *this;
}

DIBinder DIBinder::Lazy()
{
    _bindInfo->SetLazy(true);
    return *this;
}

DIBinder DIBinder::NonLazy()
{
    _bindInfo->SetLazy(false);
    return *this;
}

DIBinder DIBinder::ForAnyHolders()
{
    _bindInfo->SetUnique(false);
    return *this;
}

DIBinder DIBinder::ForUniqueHolder()
{
    // Checked before the write, so a refused call leaves the binding as it was.
    if (_bindInfo->IsCrossContext())
        throw FrameworkError("Cross-context binding can't be unique.");
    _bindInfo->SetUnique(true);
    return *this;
}

DIBinder DIBinder::CrossContext()
{
    // The base call returns an InstanceBinder; its result is dropped so that the chain goes on as
    // a DIBinder.
    InstanceBinder::CrossContext();
    return *this;
}

} // namespace Corvix::Dependency
