#pragma once

#include "engine/render/world_text.h"
#include "engine/scene/entity.h"

namespace Game::Views::Gameplay {

struct FinishWallViewParts {
    Engine::WorldText& _multiplierText;
};

/// The wall at the far end of the finish track, labelled with the multiplier one step past the last
/// segment. The finish track places it.
///
///     wall.Add<FinishWallView>({._multiplierText = label});
class FinishWallView : public Engine::WithParts<FinishWallViewParts> {
public:
    using WithParts::WithParts;

    /// Shown as "X2.3".
    void SetMultiplier(float value);
};

} // namespace Game::Views::Gameplay
