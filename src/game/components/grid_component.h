#pragma once

#include "engine/scene/component.h"

namespace Game::Components {

/// Every frame, stands its children on a grid in its own x-z plane, `_cols` to a row, `_spacing`
/// apart and centred on the entity, in child order.
class GridComponent : public Engine::Component {
public:
    GridComponent(Engine::Entity& entity, int cols, float spacing)
        : Component(entity), _cols(cols), _spacing(spacing)
    {}

protected:
    void Update() override;

private:
    int _cols;
    float _spacing;
};

} // namespace Game::Components
