#pragma once

#include "game/world/boss/boss_view.h"

namespace Game::Views::Gameplay {

/// Fills an empty entity with the boss: the skinned stickman in crimson facing −z toward the hero,
/// its clips' player, the trigger the hero runs into, its effects, and the pelvis and head that the
/// finish track follows. Sizes are metres at scale 1.
BossView& BuildBoss(Engine::Entity& boss);

} // namespace Game::Views::Gameplay
