#pragma once

#include "engine/animation/clip_player.h"
#include "engine/render/world_text.h"
#include "engine/scene/entity.h"

namespace Game::Views::Gameplay {

struct BreakableWallViewParts {
    /// Holds the clip "WallBreaking", which the controller steps by hand.
    Engine::ClipPlayer& _animation;
    Engine::WorldText& _multiplierText;
    /// Unscaled seconds.
    float _textHideTime = 0.25f;
};

/// The record wall: it stands across the finish track at the best multiplier reached so far, labelled
/// with it, and bursts apart as the boss flies through. The clip does not play by itself: the
/// breakable wall's controller sets its time each frame.
///
///     wall.Add<BreakableWallView>({._animation = bricks, ._multiplierText = label});
class BreakableWallView : public Engine::WithParts<BreakableWallViewParts> {
public:
    static constexpr const char* AnimationName = "WallBreaking";

    using WithParts::WithParts;

    bool IsVisible() const { return _isVisible; }

    /// Shows the wall whole at local z, labelled "X1.5".
    void Initialize(float multiplier, float zPos);
    void Hide();
    /// 0 whole, 1 broken.
    void SetAnimationTime(float normalizedTime);
    /// Shrinks the label away.
    void HideText();

private:
    Engine::Routine ShrinkText();

    bool _isVisible = false;
};

} // namespace Game::Views::Gameplay
