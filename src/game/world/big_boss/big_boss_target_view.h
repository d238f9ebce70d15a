#pragma once

#include "engine/scene/component.h"
#include "engine/scene/entity.h"

namespace Game::Views::Gameplay {

struct BigBossTargetViewParts {
    /// The red ring on the ground.
    Engine::Entity& _transform;
    /// The arrows on the ring, which pulse.
    Engine::Entity& _arrowsTransform;
    float _showTime = 0.4f;
    /// Degrees per second of scaled time.
    float _rotationSpeed = 50;
    float _pulseSpeed = 7;
    float _pulseAmplitude = 0.035f;
    float _arrowsScale = 0.15f;
};

/// The marker on the ground where the big boss's punch will land. The view stands at the boss's centre;
/// Show turns it to the yaw of the hero's side and grows the ring, Hide shrinks it away. Both run on
/// unscaled time, so the ring still appears while the tutorial has the game frozen; its turning and
/// pulsing follow scaled time.
///
///     target.Show(heroYaw + 180);
class BigBossTargetView : public Engine::WithParts<BigBossTargetViewParts> {
public:
    using WithParts::WithParts;

    void Show(float angle);
    void Hide();
    bool IsShowed() const { return _isShowed; }

    void SetVisibility(bool isVisible) { GetEntity().SetActive(isVisible); }

private:
    void Created() override;
    void Update() override;

    Engine::Routine Grow();
    Engine::Routine Shrink();

    bool _isShowed = false;
};

} // namespace Game::Views::Gameplay
