/*
 * Each light joins a shared list on activation and leaves it on deactivation; the sun is whichever
 * stands at the front, so erasing that one promotes the next.
 */
#include "engine/render/light.h"

#include "engine/render/scene_lists.h"
#include "engine/scene/entity.h"

namespace Engine {

Vec3 Light::Direction() const
{
    return Normalized(GetEntity().Rotation() * Axis::Z);
}

Light* Light::Sun()
{
    const auto& lights = SceneLists::Get().lights;
    return lights.empty() ? nullptr : lights.front();
}

void Light::Activated()
{
    SceneLists::Add(SceneLists::Get().lights, this);
}

void Light::Deactivated()
{
    std::erase(SceneLists::Get().lights, this);
}

} // namespace Engine
