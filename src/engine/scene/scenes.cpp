/*
 * Holds the registered scene builders, the loaded scenes, the pending operations and the entities
 * waiting to be destroyed, all in one Stage per run. Load and Unload only queue an operation;
 * AdvanceOperations does the work later, and FinishLoads then marks woken loads as done and drops
 * finished operations from the queue. A load is built under a sleeping root, and joins the loaded
 * list just before it is woken.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <map>

namespace Engine {
namespace {

std::shared_ptr<Scene> AwakeScene(const std::string& name)
{
    auto scene = std::make_shared<Scene>(name);
    scene->Wake();
    return scene;
}

struct Stage {
    std::map<std::string, std::function<void(Entity&)>> builders;
    std::shared_ptr<Scene> persistent = AwakeScene("Persistent");
    std::vector<std::shared_ptr<Scene>> loaded{AwakeScene("Empty")};
    std::vector<std::shared_ptr<SceneOperation>> operations;
    std::vector<Weak<Entity>> doomed;
};

Stage& TheStage()
{
    return PerRun<Stage>();
}

// Takes the pointer by value because callers pass an element of the list that it is erased from.
// The entities are destroyed at once, while the Scene object itself is handed on to be kept a
// little longer.
void Remove(std::shared_ptr<Scene> scene)
{
    scene->Root().DestroyNow();
    std::erase(TheStage().loaded, scene);
    KeepUntilFrameEnds(std::move(scene));
}

// Searches depth first: a child, then all below it, then its next sibling. An inactive child hides
// its whole subtree, and the parent's own name is not compared.
Entity* FindActive(Entity& parent, std::string_view name)
{
    for (const auto& child : parent.Children())
        if (child->IsActiveInHierarchy())
            if (Entity* found = child->Name() == name ? child.get() : FindActive(*child, name))
                return found;
    return nullptr;
}

} // namespace

Scene::Scene(std::string name) : _root(std::move(name))
{
    _root._isUnderConstruction = true;
}

Scene::~Scene()
{
    _root.DestroyNow();
}

void Scene::Wake()
{
    _root._isUnderConstruction = false;
    _root.RefreshActivity();
}

void Scenes::Register(const std::string& name, std::function<void(Entity&)> build)
{
    TheStage().builders[name] = std::move(build);
}

bool Scenes::IsRegistered(const std::string& name)
{
    return TheStage().builders.contains(name);
}

std::shared_ptr<SceneOperation> Scenes::Load(const std::string& name, LoadMode mode)
{
    auto operation = TheStage().operations.emplace_back(std::make_shared<SceneOperation>());
    operation->_name = name;
    operation->_mode = mode;
    return operation;
}

std::shared_ptr<SceneOperation> Scenes::LoadHeldBack(const std::string& name, LoadMode mode)
{
    auto operation = Load(name, mode);
    operation->_isHeldBack = true;
    return operation;
}

std::shared_ptr<SceneOperation> Scenes::Unload(const std::string& name)
{
    // The mode has no effect here, since Advance returns from an unload before it looks at the
    // mode.
    auto operation = Load(name, LoadMode::Additive);
    operation->_isUnload = true;
    return operation;
}

Scene* Scenes::Find(std::string_view name)
{
    for (const auto& scene : TheStage().loaded)
        if (scene->Name() == name)
            return scene.get();
    return nullptr;
}

Scene& Scenes::Main()
{
    auto& loaded = TheStage().loaded;
    // The list is empty after the last scene has been unloaded, so an awake empty scene is put in
    // to have something to refer to.
    return loaded.empty() ? *loaded.emplace_back(AwakeScene("Empty")) : *loaded.front();
}

Scene& Scenes::Persistent()
{
    return *TheStage().persistent;
}

std::vector<Scene*> Scenes::All()
{
    std::vector<Scene*> all{&Persistent()};
    for (const auto& scene : TheStage().loaded)
        all.push_back(scene.get());
    return all;
}

Entity* Scenes::FindEntity(std::string_view name)
{
    for (Scene* scene : All())
        if (Entity* found = FindActive(scene->Root(), name))
            return found;
    return nullptr;
}

void Scenes::AdvanceOperations()
{
    auto& operations = TheStage().operations;
    // The count is taken beforehand, so operations queued by a builder or by waking components
    // wait for the next call. The index stays good when such an addition makes the vector move its
    // elements.
    for (size_t i = 0, count = operations.size(); i < count; ++i)
        Advance(*operations[i]);
}

void Scenes::Advance(SceneOperation& operation)
{
    using enum SceneOperation::Stage;
    Stage& stage = TheStage();
    if (operation._isUnload) {
        // Remove erases from the loaded list, so the loop runs over a copy. Several scenes of the
        // same name all go, and a name that is not loaded still ends as Done.
        for (const auto& scene : std::vector(stage.loaded))
            if (scene->Name() == operation._name)
                Remove(scene);
        operation._stage = Done;
        return;
    }

    if (operation._stage == Requested) {
        // Set in advance, so that an exception at any point below leaves the operation failed.
        // Only the last step of the build replaces it with Built.
        operation._stage = Failed;
        Log::CatchErrors([&] {
            const auto builder = stage.builders.find(operation._name);
            if (builder == stage.builders.end())
                throw std::runtime_error("There is no scene named \"" + operation._name + "\".");
            auto scene = std::make_shared<Scene>(operation._name);
            builder->second(scene->Root());
            operation._scene = std::move(scene);
            operation._stage = Built;
        });
    }

    // Not an else branch: a load that isn't held back is built and woken in the same call. A held
    // one comes back here on each pass until it is activated.
    if (operation._stage == Built && !operation._isHeldBack) {
        // The old scenes go only now that the new one has been built, so a failed load leaves them
        // in place.
        while (operation._mode == LoadMode::Single && !stage.loaded.empty())
            Remove(stage.loaded.back());
        operation._stage = Awake;
        // Listed before it is woken, so components that start here can already find their scene.
        stage.loaded.emplace_back(std::move(operation._scene))->Wake();
    }
}

void Scenes::FinishLoads()
{
    auto& operations = TheStage().operations;
    // Runs after AdvanceOperations, as it turns Awake into Done. Callers that share an operation
    // can still read its state once it has left the queue.
    for (const auto& operation : operations)
        if (operation->_stage == SceneOperation::Stage::Awake)
            operation->_stage = SceneOperation::Stage::Done;
    std::erase_if(operations, [](const auto& operation) { return operation->IsDone(); });
}

void Scenes::DestroyAtEndOfFrame(Entity& entity)
{
    TheStage().doomed.emplace_back(&entity);
}

void Scenes::DestroyDoomed()
{
    auto& doomed = TheStage().doomed;
    // The size is read anew each round, so entities doomed by the destruction of others go in this
    // same pass. The null check passes over those that are already gone.
    for (size_t i = 0; i < doomed.size(); ++i)
        if (Entity* entity = doomed[i].Get())
            entity->DestroyNow();
    doomed.clear();
}

void Scenes::UnloadAll()
{
    Stage& stage = TheStage();
    // The queue is emptied first, and each operation lets go of a scene that was built but not
    // woken, even if a caller still holds the operation.
    for (const auto& operation : std::exchange(stage.operations, {}))
        operation->_scene.reset();
    while (!stage.loaded.empty())
        Remove(stage.loaded.back());
    stage.persistent->Root().DestroyNow();
}

} // namespace Engine
