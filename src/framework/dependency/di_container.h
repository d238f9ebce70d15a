#pragma once

#include "framework/dependency/constructor.h"
#include "framework/dependency/di_binder.h"

#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Corvix::Dependency {

/// Serves objects by type. A context declares its bindings, initializes the container, which locks it,
/// and then resolves on demand: a class that the container makes gets each parameter of its one public
/// constructor resolved in turn, so dependencies are listed once and received as references. The
/// container owns what it makes and keeps single instances; given objects are owned or only pointed at,
/// as they were handed over. Types are told apart by their run-time type.
///
///     container.Bind<GameModel>();
///     container.Bind<IVibrationManager, AndroidVibrationManager>();
///     container.BindInstance(settings);
///     container.Initialize();
///     GameModel& model = *container.GetInstance<GameModel>();
class DIContainer {
public:
    DIContainer() = default;
    virtual ~DIContainer() = default;
    DIContainer(const DIContainer&) = delete;
    DIContainer& operator=(const DIContainer&) = delete;

    // Binding. Each fails once the container is locked, and for a type that is bound already.

    /// Made by its constructor on first resolution.
    template <class T>
    DIBinder Bind()
    {
        return Bind<T, T>();
    }

    template <class T, class TImpl>
    DIBinder Bind()
    {
        static_assert(std::is_base_of_v<T, TImpl>, "The implementation must derive from the service.");
        return AddFactory<T, TImpl>([this] { return Wrap<T>(CreateInstance<TImpl>()); });
    }

    template <class T>
    DIBinder Bind(std::function<std::shared_ptr<T>()> factory)
    {
        return AddFactory<T, T>([factory = std::move(factory)] { return Wrap<T>(factory()); });
    }

    /// Under the object's run-time class. The container shares the object, or only points at it.
    template <class T>
    InstanceBinder BindInstance(std::shared_ptr<T> instance)
    {
        return AddInstance<T>(instance.get(), std::move(instance));
    }
    template <class T>
    InstanceBinder BindInstance(T& instance)
    {
        return AddInstance<T>(&instance, nullptr);
    }

    /// Under T, which both types must be named for.
    template <class T, class TImpl>
    InstanceBinder BindInstance(std::shared_ptr<std::type_identity_t<TImpl>> instance)
    {
        static_assert(std::is_base_of_v<T, TImpl>, "The implementation must derive from the service.");
        return InstanceBinder(Add(MakeInstanceInfo<T, TImpl>(Wrap<T>(std::move(instance)))));
    }
    template <class T, class TImpl>
    InstanceBinder BindInstance(std::type_identity_t<TImpl>& instance)
    {
        return BindInstance<T, TImpl>(Unowned(&instance));
    }

    /// Under the object's run-time class, with no binder to change it.
    template <class T>
    void BindUntypedInstance(std::shared_ptr<T> instance)
    {
        AddInstance<T>(instance.get(), std::move(instance));
    }
    template <class T>
    void BindUntypedInstance(T& instance)
    {
        AddInstance<T>(&instance, nullptr);
    }

    // Resolution

    /// Fails for a type with no binding, and for a unique binding that is held.
    Instance GetInstance(std::type_index type);

    template <class T>
    std::shared_ptr<T> GetInstance()
    {
        return std::static_pointer_cast<T>(GetInstance(typeid(T)).object);
    }

    /// Makes a T through its constructor, whether or not T is bound.
    template <class T>
    std::shared_ptr<T> CreateInstance()
    {
        auto resolve = [this]<class U>() -> U& { return this->template Inject<U>(); };
        return std::shared_ptr<T>(Constructor::Construct<T>(resolve));
    }

    template <class T>
    bool HasBinding() const
    {
        return HasBinding(typeid(T));
    }
    virtual bool HasBinding(std::type_index type) const;
    /// In this container's own bindings.
    bool HasBindingInfo(std::type_index type) const;
    virtual BindInfoBase& GetBindInfo(std::type_index type);
    /// In the order of binding.
    const std::vector<std::shared_ptr<BindInfoBase>>& Bindings() const { return _bindings; }

    /// Lets another holder take the object's unique binding. The object stays cached.
    template <class T>
    void ReleaseInstance(const T& instance)
    {
        ReleaseInstance(std::type_index(typeid(instance)));
    }
    void ReleaseInstance(std::type_index instanceType);

    /// Makes the bindings that are not lazy, then locks the container.
    virtual void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    /// Forgets every binding. The objects stay in memory until the frame ends.
    virtual void Dispose();

protected:
    virtual void NonLazyInitialization(BindInfoBase& bindInfo);

    /// A dependency handed to a constructor as a reference. The container keeps those of bindings with
    /// many instances, which have no other owner.
    template <class U>
    U& Inject()
    {
        const auto& [bindInfo, instance] = Resolve(typeid(U));
        if (!bindInfo.IsSingleton())
            _injected.push_back(instance.object);
        return *static_cast<U*>(instance.object.get());
    }

    /// For objects that the container points at but does not own.
    template <class T>
    static std::shared_ptr<T> Unowned(T* object)
    {
        return std::shared_ptr<T>(std::shared_ptr<void>(), object);
    }

    template <class T, class TImpl>
    static Instance Wrap(std::shared_ptr<TImpl> made)
    {
        Instance instance;
        T* service = made.get();
        instance.object = std::shared_ptr<void>(made, service);
        if constexpr (std::is_base_of_v<Essence::Controller, TImpl>)
            instance.controller = made;
        return instance;
    }

private:
    struct Resolved {
        BindInfoBase& bindInfo;
        Instance instance;
    };
    Resolved Resolve(std::type_index type);

    template <class T, class TImpl>
    static constexpr bool IsControllerBinding()
    {
        return std::is_base_of_v<Essence::Controller, T> || std::is_base_of_v<Essence::Controller, TImpl>;
    }

    template <class T, class TImpl>
    DIBinder AddFactory(std::function<Instance()> factory)
    {
        return DIBinder(Add(std::make_shared<BindInfoFactory>(
            *this, typeid(T), typeid(TImpl), IsControllerBinding<T, TImpl>(), std::move(factory))));
    }

    template <class T, class TImpl>
    std::shared_ptr<BindInfoBase> MakeInstanceInfo(Instance instance)
    {
        return std::make_shared<BindInfoInstance>(*this, typeid(T), typeid(TImpl),
                                                  IsControllerBinding<T, TImpl>(), std::move(instance));
    }

    /// Keyed by the run-time class, and stored as a pointer to that class.
    template <class T>
    InstanceBinder AddInstance(T* object, std::shared_ptr<T> owner)
    {
        if (!object)
            throw std::invalid_argument("An empty object can't be bound.");
        const std::type_index type = typeid(*object);
        void* mostDerived = object;
        if constexpr (std::is_polymorphic_v<T>)
            mostDerived = dynamic_cast<void*>(object);
        Instance instance{std::shared_ptr<void>(std::move(owner), mostDerived)};
        if constexpr (std::is_base_of_v<Essence::Controller, T>)
            instance.controller = std::shared_ptr<Essence::Controller>(instance.object, object);
        return InstanceBinder(Add(std::make_shared<BindInfoInstance>(
            *this, type, type, std::is_base_of_v<Essence::Controller, T>, std::move(instance))));
    }

    BindInfoBase& Add(std::shared_ptr<BindInfoBase> bindInfo);

    std::vector<std::shared_ptr<BindInfoBase>> _bindings;
    std::unordered_map<std::type_index, BindInfoBase*> _bindingsByType;
    std::unordered_set<const BindInfoBase*> _lockedBindings;
    std::vector<std::shared_ptr<void>> _injected;
    bool _isInitialized = false;
};

} // namespace Corvix::Dependency
