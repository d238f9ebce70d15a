/*
 * Runs the dispose step of a pooled object, handing it to the action given in Instantiate.
 */
#include "framework/pooling/pool_item.h"

namespace Corvix::Pooling {

void PoolItem::Instantiate(std::function<void(PoolItem&)> disposeAction, float id)
{
    _disposeAction = std::move(disposeAction);
    isDisposed = false;
    instanceID = id;
}

void PoolItem::Dispose()
{
    if (isDisposed)
        return;
    disposeCounter += 1;
    isDisposed = true;
    // Reset comes before the action, which may make the object available again.
    OnDisposed();
    if (_disposeAction)
        _disposeAction(*this);
}

} // namespace Corvix::Pooling
