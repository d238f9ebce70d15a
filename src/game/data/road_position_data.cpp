/*
 * Finds the line across a split road where its height changes, then uses it to keep a character on
 * its own part.
 */
#include "game/data/road_position_data.h"

#include <algorithm>

namespace Game::DataTypes {

RoadPositionData::RoadPositionData(RoadProfileType profileType, float startZ, float endZ, float maxOffsetX)
    : StartZ(startZ), EndZ(endZ)
{
    float split = 0;
    switch (profileType) {
    case RoadProfileType::LeftHalf:
    case RoadProfileType::RightHalf: split = 0; break;
    case RoadProfileType::LeftThird: split = -0.34f; break;
    case RoadProfileType::RightThird: split = 0.34f; break;
    default: return;
    }
    HasHeightDifference = true;
    _middleX = split * maxOffsetX;
    _leftRange = {-maxOffsetX, _middleX};
    _rightRange = {_middleX, maxOffsetX};
}

float RoadPositionData::Clamp(float currentX, float targetX, float scale) const
{
    // With a largest offset of 3, LeftThird splits at −1.02: at scale 1, a character at −2 aiming
    // for 0 stops at −1.3. Standing exactly on the split counts as the right part.
    const float margin = scale * OffsetX;
    if (currentX < _middleX)
        return std::min(_leftRange.Clamp(targetX), _middleX - margin);
    return std::max(_rightRange.Clamp(targetX), _middleX + margin);
}

} // namespace Game::DataTypes
