#include "engine/particles/particle_system.h"
#include "engine/scene/entity.h"
#include "game/world/rage/rage_view.h"
#include "scenes/main/scene_parts.h"

using namespace Engine;

namespace GameScenes {

void BuildRageObjects(Entity& level)
{
    Entity& rage = level.AddChild("Rage");
    // The streaks start ahead of the hero's chest and rush back past it.
    Entity& wind = rage.AddChild("Wind", {0, 1.2f, 1.5f});
    wind.SetLocalRotation(FromEuler({0, 180, 0}));
    auto& windFx = wind.Add<ParticleSystem>();
    windFx.Use("rage_wind");
    rage.Add<Game::Views::Gameplay::RageView>({._windFx = windFx});
}

} // namespace GameScenes
