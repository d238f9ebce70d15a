#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/entity.h"
#include "engine/scene/object_template.h"

#include <span>
#include <string>
#include <vector>

namespace Corvix::Essence {

/// Makes objects from a template whose root carries a T, and takes them back: a returned one is
/// deactivated, its local pose reset, and parked under an inactive entity named after T with " Pool";
/// the last one parked is the first handed out again. A reused object arrives at its parent's origin, a
/// new one at the template's own place. The entities belong to their scenes, as any others do.
///
///     Factory<GemView> gems(gemTemplate, &road, "Gem");
///     GemView& gem = gems.Create();
///     gems.Dispose(gem);
template <class T>
class Factory {
public:
    explicit Factory(Engine::ObjectTemplate<T> objectTemplate, Engine::Entity* placeholder = nullptr,
                     std::string name = {})
        : _template(std::move(objectTemplate)), _name(std::move(name)), _placeholder(placeholder)
    {}
    Factory(Engine::ObjectTemplate<T> objectTemplate, std::string name)
        : Factory(std::move(objectTemplate), nullptr, std::move(name))
    {}

    /// Where new objects go by default; null is the top of the main scene.
    Engine::Entity* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Engine::Entity* placeholder) { _placeholder = placeholder; }

    T& Create() { return Create(Placeholder()); }

    T& Create(Engine::Entity* parent)
    {
        while (!_pool.empty()) {
            T* parked = _pool.back().Get();
            _pool.pop_back();
            if (!parked)
                continue;
            Engine::Entity& entity = parked->GetEntity();
            entity.SetParent(parent);
            entity.SetActive(true);
            return *parked;
        }
        T& made = _template.Instantiate(parent);
        if (!_name.empty())
            made.GetEntity().SetName(_name);
        return made;
    }

    void Dispose(T& instance)
    {
        Engine::Entity& entity = instance.GetEntity();
        entity.SetActive(false);
        entity.SetLocalPose({}, {}, Engine::Vec3(1));
        entity.SetParent(&Container());
        _pool.emplace_back(&instance);
    }

    /// Parks every element in order, then empties the list.
    void Dispose(std::vector<T*>& instances)
    {
        for (T* instance : instances)
            Dispose(*instance);
        instances.clear();
    }

    /// Parks every element in order, and empties each slot.
    void Dispose(std::span<T*> instances)
    {
        for (T*& instance : instances)
            if (instance)
                Dispose(*std::exchange(instance, nullptr));
    }

    /// Makes parked objects in advance.
    void Fill(int amount)
    {
        Engine::Entity& container = Container();
        for (int i = 0; i < amount; ++i) {
            T& made = _template.Instantiate(&container);
            made.GetEntity().SetActive(false);
            _pool.emplace_back(&made);
        }
    }

    void SetCapacity() {}

private:
    Engine::Entity& Container()
    {
        if (Engine::Entity* container = _container.Get())
            return *container;
        Engine::Entity& container = Engine::Entity::Create(Engine::SimpleName(typeid(T)) + " Pool");
        container.SetActive(false);
        _container = &container;
        return container;
    }

    Engine::ObjectTemplate<T> _template;
    std::string _name;
    std::vector<Engine::Weak<T>> _pool;
    Engine::Weak<Engine::Entity> _container;
    Engine::Weak<Engine::Entity> _placeholder;
};

} // namespace Corvix::Essence
