/*
 * Works out every child's place afresh each frame, so added or reordered children fall into line
 * and a local position set elsewhere is overwritten.
 */
#include "game/components/grid_component.h"

#include "engine/scene/entity.h"

#include <cmath>

namespace Game::Components {

void GridComponent::Update()
{
    // A grid of no columns has no place for anything.
    if (_cols <= 0)
        return;
    const auto& children = GetEntity().Children();
    // Rounded up so that a part-filled last row counts in the centring: 7 children in 3 columns
    // make 3 rows, at z = -1, 0 and 1 for a spacing of 1.
    const float rows = std::ceil(static_cast<float>(children.size()) / static_cast<float>(_cols));
    for (size_t k = 0; k < children.size(); ++k) {
        const auto column = static_cast<float>(static_cast<int>(k) % _cols);
        const auto row = static_cast<float>(static_cast<int>(k) / _cols);
        const float x = _spacing * column - (_spacing * static_cast<float>(_cols) * 0.5f - _spacing * 0.5f);
        const float z = _spacing * row - (rows * _spacing * 0.5f - _spacing * 0.5f);
        children[k]->SetLocalPosition({x, 0, z});
    }
}

} // namespace Game::Components
