#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/object_template.h"
#include "framework/essence/controller.h"
#include "framework/essence/factory.h"
#include "framework/essence/internal_root_controller.h"
#include "framework/essence/mvc_container.h"
#include "framework/framework_error.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvix::Essence {

/// The composition root of a scene: a component that owns the scene's container and the root of its
/// controller tree. It binds its settings records and scene components, then what InstallBindings
/// declares, initializes the container and the tree, and from then on hands the tree the frame update,
/// late update and physics step, with the frame's scaled delta capped at MaxDeltaTime, while it is
/// enabled and the application is neither paused nor out of focus. Destroying it disposes the tree and
/// then the container. Contexts of scenes that it loads additively become its children, and
/// cross-context events reach them.
///
///     class MissionsContext : public ContextBase {
///     public:
///         using ContextBase::ContextBase;
///
///     private:
///         void InstallBindings() override
///         {
///             Bind<MissionsModel>();
///             BindFromHierarchy<MissionsView>();
///             BindController<MissionsController>();
///         }
///         void OnInitialized() override { CreateLazySingletonControllers(); }
///     };
///     context.AddSettings(std::make_shared<MissionsSettings>(settings));
class ContextBase : public Engine::Component {
public:
    explicit ContextBase(Engine::Entity& entity);
    ~ContextBase() override;

    /// Raised for every context when it is created, before its OnAwake.
    static Engine::Signal<ContextBase&>& ContextCreated();

    int GetHashCode() const { return _hash; }
    MvcContainer& Container() const { return *_container; }
    /// Null once the context is destroyed.
    Controller* RootController() const { return _rootController.get(); }
    ContextBase* ParentContext() const { return _parentContext.Get(); }
    bool IsInitialized() const { return _isInitialized; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    float MaxDeltaTime() const { return _maxDeltaTime; }
    /// Clamped to 0..1 s.
    void SetMaxDeltaTime(float seconds);

    /// Raised at the end of Initialize.
    Engine::Signal<> Initialized;

    /// Settings records and scene components, bound under their own classes when the context
    /// initializes, in the order given. Too late once it has.
    template <class T>
    void AddSettings(std::shared_ptr<T> settings)
    {
        RequireUninitialized();
        _settings.push_back([settings = std::move(settings)](MvcContainer& container) {
            container.BindUntypedInstance(settings);
        });
    }
    template <class T>
    void AddSceneComponent(T& component)
    {
        RequireUninitialized();
        _sceneComponents.push_back(
            [&component](MvcContainer& container) { container.BindUntypedInstance(component); });
    }

    /// Once; the start step calls it unless automatic initialization is off. What fails propagates, and
    /// the context stays uninitialized.
    void Initialize();

    // Linked contexts

    void AddChildContext(ContextBase& context);
    void SetParent(ContextBase* context);
    std::vector<Engine::Weak<ContextBase>>& GetSceneContexts(const std::string& sceneName);
    /// Routines for the caller to run: the first loads a scene additively and adopts the contexts at the
    /// top of its active objects; the second lets them go, deactivates the scene and unloads it.
    Engine::Routine LoadSceneAsync(std::string sceneName);
    Engine::Routine UnloadSceneAsync(std::string sceneName);

    // Events

    /// A cross-context key starts at the topmost linked context.
    template <class... Payload>
    void DispatchEvent(const CorvixEvent<Payload...>& key, const std::type_identity_t<Payload>&... value)
    {
        Dispatch(Controller::Delivery(key, value...));
    }
    template <class... Payload>
    void ProcessEvent(const CorvixEvent<Payload...>& key, const std::type_identity_t<Payload>&... value)
    {
        Process(Controller::Delivery(key, value...));
    }
    void Dispatch(const EventDelivery& delivery);
    /// This context's tree, then, for a cross-context key, each child context.
    void Process(const EventDelivery& delivery);

protected:
    virtual void InstallBindings() = 0;
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnInitialized() {}
    virtual void OnDispose() {}

    /// Creates below the root every lazy, single controller binding, in binding order.
    void CreateLazySingletonControllers();

    // Bindings, for InstallBindings

    template <class T>
    Dependency::DIBinder Bind()
    {
        return Container().Bind<T>();
    }
    template <class T, class TImpl>
    Dependency::DIBinder Bind()
    {
        return Container().Bind<T, TImpl>();
    }
    /// One holder at a time.
    template <class T>
    Dependency::DIBinder BindController()
    {
        return Container().Bind<T>().ForUniqueHolder();
    }
    template <class T, class TImpl>
    Dependency::DIBinder BindController()
    {
        return Container().Bind<T, TImpl>().ForUniqueHolder();
    }
    template <class T>
    Dependency::InstanceBinder BindInstance(std::shared_ptr<T> instance)
    {
        return Container().BindInstance(std::move(instance));
    }
    template <class T>
    Dependency::InstanceBinder BindInstance(T& instance)
    {
        return Container().BindInstance(instance);
    }
    template <class T, class TImpl>
    Dependency::InstanceBinder BindInstance(std::type_identity_t<TImpl>& instance)
    {
        return Container().BindInstance<T, TImpl>(instance);
    }

    /// The first T on or below the context's entity, inactive ones included.
    template <class T>
    Dependency::InstanceBinder BindFromHierarchy()
    {
        return BindInstance(FindInHierarchy<T>());
    }
    template <class T, class TImpl>
    Dependency::InstanceBinder BindFromHierarchy()
    {
        return BindInstance<T, TImpl>(FindInHierarchy<TImpl>());
    }

    /// All of them, in hierarchy order, as a `std::vector<T*>`.
    template <class T>
    Dependency::InstanceBinder BindListFromHierarchy()
    {
        return BindInstance(std::make_shared<std::vector<T*>>(
            GetEntity().FindAllInChildren<T>(Engine::Search::IncludeInactive)));
    }
    /// A `std::vector<T*>` for others to fill.
    template <class T>
    Dependency::InstanceBinder BindEmptyList()
    {
        return BindInstance(std::make_shared<std::vector<T*>>());
    }

    /// Binds a pooled Factory<T>, and T itself as one fresh instance from it per resolution.
    template <class T>
    Dependency::DIBinder BindFactory(Engine::ObjectTemplate<T> objectTemplate, std::string name = {},
                                     Engine::Entity* placeholder = nullptr)
    {
        auto factory = std::make_shared<Factory<T>>(std::move(objectTemplate), placeholder, std::move(name));
        BindInstance(factory);
        return Container()
            .Bind<T>([factory] { return std::shared_ptr<T>(std::shared_ptr<void>(), &factory->Create()); })
            .AsMultiply();
    }

    /// One TController for each TView on or below the context's entity, inactive ones included, made
    /// when the context initializes. TController is not bound.
    template <class TController, class TView>
    void BindMediator()
    {
        const std::vector<TView*> views =
            GetEntity().FindAllInChildren<TView>(Engine::Search::IncludeInactive);
        if (views.empty())
            throw FrameworkError("Can't find any components of type " + Engine::FullName(typeid(TView)) +
                                 " in hierarchy.");
        for (TView* view : views)
            _mediators.push_back({typeid(TController), typeid(TView), view, [view](MvcContainer& container) {
                                      return std::shared_ptr<Controller>(
                                          container.CreateMediator<TController>(*view));
                                  }});
    }

    /// For contexts that initialize themselves later.
    bool _isAutoInitialize = true;

    void Created() override;
    void Started() override;
    void Destroyed() override;
    void FocusChanged(bool hasFocus) override;
    void PauseChanged(bool isPaused) override;
    void Quitting() override;

private:
    struct MediatorBindInfo {
        std::type_index ControllerType;
        std::type_index ViewType;
        Engine::Component* View;
        std::function<std::shared_ptr<Controller>(MvcContainer&)> create;
    };

    void PhysicsUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void RequireUninitialized() const;
    bool IsRunningTree() const { return _isEnabled && !_isPaused && !_isDestroyed && _rootController; }
    float CappedDelta() const;

    template <class T>
    T& FindInHierarchy() const
    {
        T* found = GetEntity().FindInChildren<T>(Engine::Search::IncludeInactive);
        if (!found)
            throw FrameworkError("Can't find component " + Engine::FullName(typeid(T)) + " in hierarchy.");
        return *found;
    }

    static Engine::Routine LoadScene(Engine::Weak<ContextBase> self, std::string sceneName);
    static Engine::Routine UnloadScene(Engine::Weak<ContextBase> self, std::string sceneName);

    std::vector<std::function<void(MvcContainer&)>> _settings;
    std::vector<std::function<void(MvcContainer&)>> _sceneComponents;
    int _hash;
    std::vector<Engine::Weak<ContextBase>> _children;
    std::map<std::string, std::vector<Engine::Weak<ContextBase>>> _childrenByScene;
    std::vector<MediatorBindInfo> _mediators;
    std::shared_ptr<InternalRootController> _rootController;
    Engine::Weak<ContextBase> _parentContext;
    std::unique_ptr<MvcContainer> _container;
    bool _isEnabled = true;
    bool _isPaused = false;
    bool _isInitialized = false;
    bool _isDestroyed = false;
    float _maxDeltaTime = 0.05f;
};

} // namespace Corvix::Essence
