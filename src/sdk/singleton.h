#pragma once

#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <memory>
#include <mutex>

namespace Mivo::Extend {

/// A plain singleton, made under a lock on first use and kept for the run. T is made by its default
/// constructor, then set up by OnSingletonInit; what that throws leaves no instance behind.
template <class T>
class Singleton {
public:
    static T& Instance()
    {
        std::lock_guard lock(mLock);
        std::unique_ptr<T>& instance = Engine::PerRun<Held>().mInstance;
        if (!instance) {
            Engine::Log::Info("new Instance()");
            auto made = std::make_unique<T>();
            made->OnSingletonInit();
            instance = std::move(made);
        }
        return *instance;
    }

protected:
    virtual ~Singleton() = default;
    virtual void OnSingletonInit() {}

private:
    struct Held {
        std::unique_ptr<T> mInstance;
    };
    static inline std::mutex mLock;
};

} // namespace Mivo::Extend
