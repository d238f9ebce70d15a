/*
 * Runs a scene's controller tree from creation to destruction and links it with the contexts of
 * other scenes. Created announces the context, Started or a later caller runs Initialize, and the
 * engine's update callbacks drive the root controller while IsRunningTree holds. Parent and child
 * contexts know each other through weak links, which additive loading sets up and unloading takes
 * down; cross-context events climb these links to the top and then spread downwards. The tree has
 * to be disposed before the container, because controllers give their instances back to it.
 */
#include "framework/essence/context_base.h"

#include "engine/core/device.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"

#include <algorithm>

namespace Corvix::Essence {
namespace {

// Counts from 1. The local struct gives the counter a type of its own, so no other code can name
// its storage.
int NextContextHash()
{
    struct Hashes {
        int last = 0;
    };
    return ++Engine::PerRun<Hashes>().last;
}

} // namespace

ContextBase::ContextBase(Engine::Entity& entity)
    : Component(entity), _hash(NextContextHash()),
      _rootController(std::make_shared<InternalRootController>()),
      _container(std::make_unique<MvcContainer>())
{
    // AddChild refuses a controller whose context differs from its parent's, so the root needs
    // this link before anything is attached to it.
    _rootController->SetContext(this);
}

ContextBase::~ContextBase() = default;

Engine::Signal<ContextBase&>& ContextBase::ContextCreated()
{
    return Engine::PerRun<Engine::Signal<ContextBase&>>();
}

void ContextBase::SetMaxDeltaTime(float seconds)
{
    _maxDeltaTime = std::clamp(seconds, 0.0f, 1.0f);
}

void ContextBase::Created()
{
    ContextCreated().Invoke(*this);
    OnAwake();
}

void ContextBase::Started()
{
    // With automatic initialization on, an earlier call to Initialize makes this one throw, and
    // OnStart is not reached.
    if (_isAutoInitialize)
        Initialize();
    OnStart();
}

void ContextBase::Initialize()
{
    RequireUninitialized();
    MvcContainer& container = Container();
    for (const auto& bind : _settings)
        bind(container);
    for (const auto& bind : _sceneComponents)
        bind(container);
    InstallBindings();
    container.Initialize();

    // Mediators come first among the root's children, and are initialized before any other controller exists.
    for (const MediatorBindInfo& mediator : _mediators) {
        const std::shared_ptr<Controller> controller = mediator.create(container);
        // AddChild compares contexts, so this has to come first. The mediator has no parent yet
        // while it initializes.
        controller->SetContext(this);
        controller->Initialize();
        _rootController->AddChild(controller, -1);
    }

    // Controllers that this hook creates below the root are only attached, since the root is not
    // initialized yet. The root's Initialize then starts them in child order and passes over the
    // mediators, which are done already.
    OnInitialized();
    _rootController->Initialize();
    Initialized.Invoke();
    // Set last, so an exception from a step above leaves the flag false.
    _isInitialized = true;
}

void ContextBase::RequireUninitialized() const
{
    if (_isInitialized)
        throw FrameworkError("Context already initialized!");
}

void ContextBase::CreateLazySingletonControllers()
{
    // Copied, since a constructor may resolve further lazy bindings.
    const auto bindings = Container().Bindings();
    for (const auto& bindInfo : bindings)
        if (bindInfo->IsController() && bindInfo->IsSingleton() && bindInfo->IsLazy())
            _rootController->CreateController(bindInfo->ServiceType());
}

void ContextBase::PhysicsUpdate()
{
    if (IsRunningTree()) {
        // The local copy keeps the root alive through the walk even if a hook destroys the
        // context, which empties the member.
        const std::shared_ptr<Controller> root = _rootController;
        root->PhysicsTick();
    }
}

void ContextBase::Update()
{
    if (IsRunningTree()) {
        const std::shared_ptr<Controller> root = _rootController;
        root->Tick(CappedDelta());
    }
}

void ContextBase::LateUpdate()
{
    if (IsRunningTree()) {
        const std::shared_ptr<Controller> root = _rootController;
        root->LateTick(CappedDelta());
    }
}

float ContextBase::CappedDelta() const
{
    // With the default cap of 0.05, a frame of 0.2 s ticks as 0.05, and one of 0.016 s stays as it
    // is.
    return std::min(Engine::Time::DeltaTime(), _maxDeltaTime);
}

void ContextBase::FocusChanged(bool hasFocus)
{
    if (!Engine::Device::Get().isAuthoringTool)
        _isPaused = !hasFocus;
}

void ContextBase::PauseChanged(bool isPaused)
{
    _isPaused = isPaused;
}

void ContextBase::Quitting()
{
    if (const std::shared_ptr<Controller> root = _rootController)
        root->ApplicationQuit();
}

void ContextBase::Destroyed()
{
    if (_isDestroyed)
        return;
    // Emptying the member first ends updates and event delivery to this tree while it is being
    // taken apart.
    if (const std::shared_ptr<Controller> root = std::exchange(_rootController, nullptr))
        root->Dispose();
    _container->Dispose();
    OnDispose();
    _isDestroyed = true;
}

void ContextBase::AddChildContext(ContextBase& context)
{
    context.SetParent(this);
    _children.emplace_back(&context);
}

void ContextBase::SetParent(ContextBase* context)
{
    _parentContext = Engine::Weak<ContextBase>(context);
}

std::vector<Engine::Weak<ContextBase>>& ContextBase::GetSceneContexts(const std::string& sceneName)
{
    // An unknown name gets an empty list. The reference holds until UnloadScene erases the entry,
    // as other insertions into a map don't move it.
    return _childrenByScene[sceneName];
}

// With three linked contexts, a cross-context event sent from the lowest climbs two parents and is
// processed from the top down, so the sender receives it last. Other events stay in the sender's
// tree. The parent links must not form a ring, or the climb would not end.
void ContextBase::Dispatch(const EventDelivery& delivery)
{
    ContextBase* start = this;
    if (delivery.key.IsCrossContext())
        while (ContextBase* parent = start->ParentContext())
            start = parent;
    start->Process(delivery);
}

void ContextBase::Process(const EventDelivery& delivery)
{
    if (const std::shared_ptr<Controller> root = _rootController)
        delivery.deliver(*root, delivery);
    if (!delivery.key.IsCrossContext())
        return;
    // Walked by index, since a listener may adopt another context and make the vector reallocate.
    // Children that are gone are skipped.
    for (size_t i = 0; i < _children.size(); ++i)
        if (ContextBase* child = _children[i].Get())
            child->Process(delivery);
}

Engine::Routine ContextBase::LoadSceneAsync(std::string sceneName)
{
    return LoadScene(Engine::Weak<ContextBase>(this), std::move(sceneName));
}

Engine::Routine ContextBase::UnloadSceneAsync(std::string sceneName)
{
    return UnloadScene(Engine::Weak<ContextBase>(this), std::move(sceneName));
}

// Static with a weak link, because the context may be destroyed while the load is awaited. The
// scene then stays loaded without being adopted.
Engine::Routine ContextBase::LoadScene(Engine::Weak<ContextBase> self, std::string sceneName)
{
    const auto load = Engine::Scenes::Load(sceneName, Engine::LoadMode::Additive);
    co_await Engine::WaitUntil([load] { return load->IsDone(); });

    ContextBase* context = self.Get();
    Engine::Scene* scene = Engine::Scenes::Find(sceneName);
    if (!context || !scene)
        co_return;
    for (size_t i = 0; i < scene->Root().Children().size(); ++i) {
        const Engine::Entity& top = *scene->Root().Children()[i];
        // At most one context is taken for each top object; any further ones below it are not
        // linked here.
        if (ContextBase* found = top.FindInChildren<ContextBase>(Engine::Search::ActiveOnly)) {
            context->GetSceneContexts(sceneName).emplace_back(found);
            context->AddChildContext(*found);
        }
    }
}

Engine::Routine ContextBase::UnloadScene(Engine::Weak<ContextBase> self, std::string sceneName)
{
    if (ContextBase* context = self.Get()) {
        if (const auto found = context->_childrenByScene.find(sceneName);
            found != context->_childrenByScene.end()) {
            for (const Engine::Weak<ContextBase>& child : found->second) {
                if (ContextBase* adopted = child.Get())
                    adopted->SetParent(nullptr);
                // A child that has died compares as null, so this also clears the other dead
                // entries.
                std::erase_if(context->_children,
                              [&](const auto& other) { return other.Get() == child.Get(); });
            }
            context->_childrenByScene.erase(found);
        }
    }

    // Runs even if the context is gone or had adopted nothing from the scene.
    if (Engine::Scene* scene = Engine::Scenes::Find(sceneName)) {
        std::vector<Engine::Weak<Engine::Entity>> tops;
        for (const auto& top : scene->Root().Children())
            tops.emplace_back(top.get());
        // A deactivated object's callbacks may destroy the others.
        for (const auto& top : tops)
            if (Engine::Entity* entity = top.Get())
                entity->SetActive(false);
    }

    const auto unload = Engine::Scenes::Unload(sceneName);
    co_await Engine::WaitUntil([unload] { return unload->IsDone(); });
}

} // namespace Corvix::Essence
