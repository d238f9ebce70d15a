#pragma once

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/tracked.h"
#include "engine/scene/entity.h"
#include "engine/scene/scenes.h"

#include <memory>
#include <string>

namespace Mivo::Extend {

/// Base of a process-wide manager T that forwards to a platform back end V. The one instance is made on
/// first use, on an entity named after T that survives scene loads; once that entity is destroyed, the
/// run is taken to be quitting and Instance answers null. T names itself (TypeName) and makes its back
/// end (CreateBackEnd).
template <class T, class V>
class PersistentSingleton : public Engine::Component {
public:
    using Component::Component;

    static T* Instance()
    {
        State& state = Engine::PerRun<State>();
        if (state.applicationIsQuitting)
            return nullptr;
        if (T* instance = state.mInstance.Get())
            return instance;
        std::vector<T*> found = Engine::Scenes::FindAll<T>(Engine::Search::IncludeInactive);
        if (!found.empty()) {
            if (found.size() > 1)
                Engine::Log::Error("More than 1!");
            state.mInstance = found.front();
            return found.front();
        }
        const std::string name = T::TypeName;
        Engine::Log::Info("Instance Name: {}", name);
        Engine::Entity* entity = Engine::Scenes::FindEntity(name);
        if (!entity)
            entity = &Engine::Entity::Create(name);
        T& instance = entity->Add<T>();
        state.mInstance = &instance;
        instance.mTag = TagOf(name);
        instance.CreateInterface();
        instance.init();
        entity->MakePersistent();
        return &instance;
    }

protected:
    /// The manager's own set-up, once after creation.
    virtual void init() {}

    void Destroyed() override
    {
        Engine::Log::Info("OnDestroy~~~~~~~");
        State& state = Engine::PerRun<State>();
        state.applicationIsQuitting = true;
        state.mInstance = nullptr;
    }

    void CreateInterface()
    {
        Engine::Log::Info("AssemblyCreate platform=ANDROID");
        mInterface = T::CreateBackEnd();
        mInterface->init();
    }

    std::string mTag;
    std::unique_ptr<V> mInterface;

private:
    struct State {
        Engine::Weak<T> mInstance;
        bool applicationIsQuitting = false;
    };

    static std::string TagOf(std::string name)
    {
        for (size_t at = name.find("Manager"); at != std::string::npos; at = name.find("Manager"))
            name.erase(at, 7);
        return name;
    }
};

} // namespace Mivo::Extend
