#pragma once

#include "engine/scene/entity.h"

namespace Engine {

class ObjectTemplateBase {
protected:
    /// Makes an entity, has it filled, and only then lets its components run.
    static void Build(Entity* parent, const std::string& name, const std::function<void(Entity&)>& fill);
};

/// A recipe for an object: a function that fills an empty entity and returns the T by which callers
/// hold the object, a component on it or the entity itself.
///
///     KeyView& BuildKey(Entity& key);
///     ObjectTemplate<KeyView> keyTemplate("Key", BuildKey);
///     KeyView& key = keyTemplate.Instantiate(&items);
template <class T>
class ObjectTemplate : ObjectTemplateBase {
public:
    ObjectTemplate() = default;
    ObjectTemplate(std::string name, std::function<T&(Entity&)> fill)
        : _name(std::move(name)), _fill(std::move(fill))
    {}

    explicit operator bool() const { return _fill != nullptr; }

    /// A new object as the parent's last child; with no parent, at the top of the main scene.
    T& Instantiate(Entity* parent = nullptr) const
    {
        T* made = nullptr;
        Build(parent, _name, [&](Entity& entity) { made = &_fill(entity); });
        return *made;
    }

private:
    std::string _name;
    std::function<T&(Entity&)> _fill;
};

} // namespace Engine
