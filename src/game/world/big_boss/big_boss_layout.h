#pragma once

#include "game/world/big_boss/big_boss_target_view.h"
#include "game/world/big_boss/big_boss_view.h"

namespace Game::Views::Gameplay {

/// Fills an empty entity with the big boss: the purple giant's skinned figure facing −z toward the
/// hero, its clips' player, the trigger that the hero runs into, the dizzy stars and the hat's place on
/// the head, and its effects. Sizes are metres at scale 1; the fight sets the boss's scale.
BigBossView& BuildBigBoss(Engine::Entity& boss);

/// Fills an empty entity with the punch marker: a red ring lying `distance` metres along the view's +z,
/// with arrows on it that point at its centre.
BigBossTargetView& BuildBigBossTarget(Engine::Entity& target, float distance);

} // namespace Game::Views::Gameplay
