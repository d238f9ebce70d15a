/*
 * Runs one routine that plays the listed effects, lets two frames pass and stops them; destroying
 * the entity comes last because the routine still uses this component until then.
 */
#include "game/components/effects_initializer.h"

#include "engine/scene/entity.h"

namespace Game::Views {

void EffectsInitializer::Started()
{
    StartRoutine(WarmUp());
}

Engine::Routine EffectsInitializer::WarmUp()
{
    for (Engine::ParticleSystem* effect : _effects)
        effect->Play(true);
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    for (Engine::ParticleSystem* effect : _effects)
        effect->Stop(true);
    GetEntity().DestroyNow();
}

} // namespace Game::Views
