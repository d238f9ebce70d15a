#include "game/data/big_boss_fighting_settings.h"

#include <cstdint>

namespace Game::Configs {

bool BigBossFightingSettings::IsBigBossLevel(int level) const
{
    if (level < FirstBigBossLevel)
        return false;
    if (LevelsBetweenBigBoss == 0)
        return level == FirstBigBossLevel;
    // In 64 bits, so that no difference or remainder overflows.
    return (int64_t{level} - FirstBigBossLevel) % LevelsBetweenBigBoss == 0;
}

} // namespace Game::Configs
