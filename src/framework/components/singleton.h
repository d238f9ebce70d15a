/*
 * Gives each T one component, found or created on demand and held in per-run state that Instance
 * and Destroyed share. Instance first refuses if an instance has ended; then, under a lock, it
 * returns the cached pointer, searches the loaded scenes, or builds a new entity. Destroyed sets
 * the flag behind that refusal.
 */
#pragma once

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"

#include <mutex>

/// The one T of the loaded scenes, found or made on first use, kept across scene loads:
///
///     class Jukebox : public Singleton<Jukebox> { using Singleton::Singleton; };
///     Jukebox* jukebox = Jukebox::Instance();
///
/// Once any instance has ended, Instance answers null for the rest of the run.
template <class T>
class Singleton : public Engine::Component {
public:
    using Component::Component;

    static T* Instance()
    {
        State& state = Engine::PerRun<State>();
        const std::string name = Engine::FullName(typeid(T));
        if (state.applicationIsQuitting) {
            Engine::Log::Warning(
                "[Singleton] Instance '" + name +
                "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        // A std::mutex is not recursive, so nothing that runs while T is being added below may
        // call Instance for the same T.
        const std::scoped_lock lock(state._lock);
        if (!state._instance) {
            const std::vector<T*> found = Engine::Scenes::FindAll<T>();
            state._instance = found.empty() ? nullptr : found.front();
            // The first one found is already cached here, so the error is logged by this search
            // and later calls return that instance without repeating it.
            if (found.size() > 1) {
                Engine::Log::Error(
                    "[Singleton] Something went really wrong  - there should never be more than 1 "
                    "singleton! Reopenning the scene might fix it.");
                return state._instance;
            }
            if (!state._instance) {
                Engine::Entity& entity = Engine::Entity::Create("~" + name);
                state._instance = &entity.Add<T>();
                entity.MakePersistent();
                Engine::Log::Info("[Singleton] An instance of " + name + " is needed in the scene, so '" +
                                  entity.Name() + "' was created to persist across scene loads.");
            } else {
                Engine::Log::Info("[Singleton] Using instance already created: " +
                                  state._instance->GetEntity().Name());
            }
        }
        return state._instance;
    }

protected:
    // The cached pointer is not reset here, so a T that overrides Destroyed must call this one
    // too, or Instance would go on returning the ended object.
    void Destroyed() override { Engine::PerRun<State>().applicationIsQuitting = true; }

private:
    struct State {
        T* _instance = nullptr;
        std::mutex _lock;
        bool applicationIsQuitting = false;
    };
};
