/*
 * Shows or hides the crown's entity and reads the state back from that entity's own flag.
 */
#include "game/world/hats/boss_skin_view.h"

#include "engine/scene/entity.h"

namespace Game::Views::Gameplay {

void BossSkinView::SetCrownShown(bool isShown)
{
    _crown.SetActive(isShown);
}

bool BossSkinView::IsCrownShown() const
{
    return _crown.IsActiveSelf();
}

} // namespace Game::Views::Gameplay
