/*
 * Works out how many levels the hero loses by breaking a wall, as a rounded share of the wall's
 * level.
 */
#include "game/data/wall_settings.h"

#include "engine/math/numbers.h"
#include "game/data/game_flags.h"

namespace Game::Configs {

int WallSettings::GetWallDamage(int wallLevel) const
{
    float damage = WallAffectPercent * static_cast<float>(wallLevel);
    // A CustomWallAffect of 1 or more changes nothing, and 0 makes walls cost nothing.
    if (DataTypes::GameFlags::IsDevVersion && CustomWallAffect < 1)
        damage *= CustomWallAffect;
    // A share of 0.5 on a level 5 wall gives 2.5, which rounds to 2.
    return Engine::RoundToInt(damage);
}

} // namespace Game::Configs
