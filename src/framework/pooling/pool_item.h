#pragma once

#include <functional>

namespace Corvix::Pooling {

/// Base of a plain object that a Pool<T> recycles. Dispose hands it back to its pool, after the object
/// has reset itself in OnDisposed; a second Dispose does nothing.
class PoolItem {
public:
    PoolItem() = default;
    virtual ~PoolItem() = default;
    PoolItem(const PoolItem&) = delete;
    PoolItem& operator=(const PoolItem&) = delete;

    /// By the pool, when it makes the object.
    void Instantiate(std::function<void(PoolItem&)> disposeAction, float id);

    virtual void Dispose();

    bool isDisposed = false;
    float instanceID = 0;
    /// How many times the object has gone back to its pool.
    float disposeCounter = 0;

protected:
    virtual void OnDisposed() = 0;

private:
    std::function<void(PoolItem&)> _disposeAction;
};

} // namespace Corvix::Pooling
