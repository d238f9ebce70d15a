#pragma once

#include "engine/scene/entity.h"

/// Showing and hiding the entity that a component stands on, and plain null tests.
namespace Plugins::Corvix::Extensions {

inline void SetActive(const Engine::Component& component, bool value)
{
    component.GetEntity().SetActive(value);
}
inline void Show(const Engine::Component& component)
{
    SetActive(component, true);
}
inline void Hide(const Engine::Component& component)
{
    SetActive(component, false);
}
inline bool IsActiveSelf(const Engine::Component& component)
{
    return component.GetEntity().IsActiveSelf();
}
inline bool IsActiveInHierarchy(const Engine::Component& component)
{
    return component.GetEntity().IsActiveInHierarchy();
}

/// Only the pointer itself is tested, not whether its object has ended: that is what Weak is for.
template <class T>
bool IsNull(const T* object)
{
    return object == nullptr;
}
template <class T>
bool IsNotNull(const T* object)
{
    return object != nullptr;
}

} // namespace Plugins::Corvix::Extensions
