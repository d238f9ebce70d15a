#pragma once

#include "engine/scene/entity.h"

#include <string>
#include <string_view>

/// Finding, making and clearing the children of an entity.
namespace Corvix::Extensions {

/// A new empty child at the parent's origin, with its orientation and scale.
Engine::Entity& CreateChild(Engine::Entity& parent, std::string name);

/// The child at a name or a path of names such as "Body/Head"; null when there is none.
Engine::Entity* GetChild(const Engine::Entity& parent, std::string_view name);

template <class T>
T* GetChildComponent(const Engine::Entity& parent, std::string_view name)
{
    Engine::Entity* child = GetChild(parent, name);
    return child ? child->Get<T>() : nullptr;
}

/// Destroys every child now, from the last to the first.
void Clear(Engine::Entity& parent);
/// The same for the children of a component's entity.
void Clear(const Engine::Component& component);

} // namespace Corvix::Extensions
