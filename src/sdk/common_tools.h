#pragma once

#include <array>

/// Helpers of the regional edition: the rectangle of the native advert, which the win and revive
/// popups open below their buttons. The rectangle is in screen pixels from the top left, worked out
/// from the screen's size the first time it is asked for.
///
///     CommonTools::OpenNative();   // "load_msg" in its rectangle
class CommonTools {
public:
    /// {width, height, x, y}: nine tenths of the screen's width, 0.56 as high as it is wide, centred,
    /// with its bottom 17% of the screen's height above the bottom edge.
    static std::array<int, 4> GetNativeAdPosAndSize();
    static void OpenNative();
    /// A chance of percent in 100: a real number drawn uniformly between 1 and 100 is below it.
    static bool RandomProbability(float percent);
};
