#pragma once

#include "framework/data_types/float_range.h"
#include "game/data/level_records.h"

/// Where one built road lies along the track, and, for a road split into two parts at different
/// heights, which x range each part covers. Lengths are world units; m is the largest sideways offset.
namespace Game::DataTypes {

class RoadPositionData {
public:
    static constexpr float OffsetX = 0.28f;

    RoadPositionData(RoadProfileType profileType, float startZ, float endZ, float maxOffsetX);

    /// Keeps a character of this scale on the part of a split road where it stands now.
    float Clamp(float currentX, float targetX, float scale) const;

    float StartZ = 0;
    float EndZ = 0;
    bool HasHeightDifference = false;

private:
    float _middleX = 0;
    Plugins::Corvix::DataTypes::FloatRange _leftRange;
    Plugins::Corvix::DataTypes::FloatRange _rightRange;
};

} // namespace Game::DataTypes
