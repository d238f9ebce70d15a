#pragma once

#include "engine/scene/entity.h"

namespace Engine {

/// A named set of entities that come and go together.
class Scene {
public:
    /// Nothing in a new scene runs until it is woken.
    explicit Scene(std::string name);
    ~Scene();

    const std::string& Name() const { return _root.Name(); }

    /// The unseen parent of the scene's top entities.
    Entity& Root() { return _root; }
    void Wake();

private:
    Entity _root;
};

enum class LoadMode {
    /// Replaces every loaded scene.
    Single,
    Additive,
};

/// How far a load or an unload has come. The work is done at the start of later frames.
class SceneOperation {
public:
    /// The scene has been built, or has failed to be. A load that is held back stays at this point.
    bool IsReady() const { return _stage != Stage::Requested; }
    /// The scene's components have started, or it is gone, or the load has failed.
    bool IsDone() const { return _stage == Stage::Done || HasFailed(); }
    bool HasFailed() const { return _stage == Stage::Failed; }

    /// Lets a load that was held back go on.
    void Activate() { _isHeldBack = false; }

private:
    friend class Scenes;
    enum class Stage { Requested, Built, Awake, Done, Failed };

    std::string _name;
    LoadMode _mode = LoadMode::Single;
    bool _isUnload = false;
    bool _isHeldBack = false;
    Stage _stage = Stage::Requested;
    std::shared_ptr<Scene> _scene;
};

/// The scenes that can be loaded, and those that are.
///
///     Scenes::Register("Main", BuildMainScene);
///     const auto load = Scenes::Load("Main", LoadMode::Additive);
///     co_await WaitUntil([load] { return load->IsDone(); });
class Scenes {
public:
    /// The function adds the scene's top entities to the root that it is given. If it throws, the
    /// error is logged and the load fails.
    static void Register(const std::string& name, std::function<void(Entity& root)> build);
    static bool IsRegistered(const std::string& name);

    static std::shared_ptr<SceneOperation> Load(const std::string& name, LoadMode mode);
    /// Builds the scene, but holds it back until the operation is activated.
    static std::shared_ptr<SceneOperation> LoadHeldBack(const std::string& name, LoadMode mode);
    static std::shared_ptr<SceneOperation> Unload(const std::string& name);

    /// Null unless a scene of that name is loaded. Good until it is unloaded.
    static Scene* Find(std::string_view name);
    /// The last scene loaded alone; an empty one before the first load.
    static Scene& Main();
    /// Where entities go that outlive scene loads.
    static Scene& Persistent();
    /// The persistent scene, then the others in the order of loading.
    static std::vector<Scene*> All();

    /// The first active entity of that name in any scene, or null.
    static Entity* FindEntity(std::string_view name);

    template <class T>
    static std::vector<T*> FindAll(Search search = Search::ActiveOnly)
    {
        std::vector<T*> all;
        for (Scene* scene : All())
            for (T* found : scene->Root().FindAllInChildren<T>(search))
                all.push_back(found);
        return all;
    }

    // For the engine.

    static void AdvanceOperations();
    static void FinishLoads();
    static void DestroyAtEndOfFrame(Entity& entity);
    static void DestroyDoomed();
    static void UnloadAll();

private:
    static void Advance(SceneOperation& operation);
};

} // namespace Engine
