#pragma once

#include "engine/core/per_run.h"
#include "framework/pooling/pool_item.h"

#include <concepts>
#include <memory>
#include <vector>

namespace Corvix::Pooling {

/// One last-in-first-out pool of idle T for the run. The pool owns every T that it has made, in use or
/// idle, until the run ends, so a disposed object is never freed under its user's feet.
///
///     Tween& tween = Pool<Tween>::Create();
///     tween.Dispose();
template <class T>
    requires std::derived_from<T, PoolItem> && std::default_initializable<T>
class Pool {
public:
    /// An idle object, or a new one.
    static T& Create()
    {
        Pool& pool = Engine::PerRun<Pool>();
        T* item = nullptr;
        if (pool._idle.empty()) {
            item = &pool.Make();
        } else {
            item = pool._idle.back();
            pool._idle.pop_back();
        }
        item->isDisposed = false;
        return *item;
    }

    /// Makes new objects until the pool holds that many idle ones.
    static void Fill(int amount)
    {
        Pool& pool = Engine::PerRun<Pool>();
        while (static_cast<int>(pool._idle.size()) < amount)
            pool._idle.push_back(&pool.Make());
    }

private:
    T& Make()
    {
        T& item = *_all.emplace_back(std::make_unique<T>());
        item.Instantiate(
            [](PoolItem& disposed) { Engine::PerRun<Pool>()._idle.push_back(static_cast<T*>(&disposed)); },
            _nextId);
        _nextId += 1;
        return item;
    }

    std::vector<std::unique_ptr<T>> _all;
    std::vector<T*> _idle;
    float _nextId = 0;
};

} // namespace Corvix::Pooling
