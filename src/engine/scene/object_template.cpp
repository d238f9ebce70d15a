/*
 * Builds an entity under a construction flag that is lifted once the fill function returns; if
 * that function throws, the half-built entity is destroyed and the error passed on.
 */
#include "engine/scene/object_template.h"

namespace Engine {

void ObjectTemplateBase::Build(Entity* parent, const std::string& name,
                               const std::function<void(Entity&)>& fill)
{
    Entity& entity = parent ? parent->AddChild(name) : Entity::Create(name);
    entity._isUnderConstruction = true;
    entity.RefreshActivity();
    try {
        fill(entity);
    } catch (...) {
        entity.DestroyNow();
        throw;
    }
    entity._isUnderConstruction = false;
    entity.RefreshActivity();
}

} // namespace Engine
