#pragma once

#include "engine/scene/component.h"
#include "engine/scene/entity.h"

namespace Game::Views::Gameplay {

struct RotatingCircleViewParts {
    /// The parent of the circle's mobs, which turn with it.
    Engine::Entity& _mobsContainer;
    /// The turning disc.
    Engine::Entity& _circleTransform;
};

/// A round platform of the track that turns about its centre, carrying the mobs that stand on it.
/// Its turn follows the hero's distance to it (RotatingCirclesController), not time.
///
///     circle.SetRotation(90);
class RotatingCircleView : public Engine::WithParts<RotatingCircleViewParts> {
public:
    using WithParts::WithParts;

    Engine::Entity& MobsContainer() const { return _mobsContainer; }
    /// The world z of the turning disc.
    float PositionZ() const { return _circleTransform.Position().z; }
    /// The disc's local yaw, degrees.
    void SetRotation(float yaw);
};

} // namespace Game::Views::Gameplay
