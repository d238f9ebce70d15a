#pragma once

#include "engine/scene/component.h"

namespace Game::Views::Gameplay {

struct BossSkinViewParts {
    /// The boss's crown, hidden until the developer panel asks for it.
    Engine::Entity& _crown;
};

/// The place on the boss's head where the developer panel tries hats on, and the crown that it shows
/// there instead of a hat. Its entity is sized to the boss's smaller head, so that a hat made for the
/// hero's head (WornHat) fits it too. Nothing in a level switches it.
///
///     bossSkin.SetCrownShown(false);
///     hat->Instantiate(&bossSkin.Anchor());
class BossSkinView : public Engine::WithParts<BossSkinViewParts> {
public:
    using WithParts::WithParts;

    Engine::Entity& Anchor() const { return GetEntity(); }
    void SetCrownShown(bool isShown);
    bool IsCrownShown() const;
};

} // namespace Game::Views::Gameplay
