/*
 * Forwards child creation and lookup to the entity and empties its child list on demand.
 */
#include "framework/extensions/entity_extension.h"

namespace Corvix::Extensions {

Engine::Entity& CreateChild(Engine::Entity& parent, std::string name)
{
    return parent.AddChild(std::move(name));
}

Engine::Entity* GetChild(const Engine::Entity& parent, std::string_view name)
{
    return parent.Find(name);
}

void Clear(Engine::Entity& parent)
{
    // Ends only because DestroyNow removes the child from Children() before returning.
    while (!parent.Children().empty())
        parent.Children().back()->DestroyNow();
}

void Clear(const Engine::Component& component)
{
    Clear(component.GetEntity());
}

} // namespace Corvix::Extensions
