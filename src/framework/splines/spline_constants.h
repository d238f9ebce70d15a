#pragma once

namespace Corvix::Splines::Constants {

/// How a knot's two handles are tied: not at all, on one line, or mirrored at one distance.
enum class BezierControlPointMode { Free = 0, Aligned = 1, Mirrored = 2 };

/// What a walker does at the end of the spline: stops, starts again, or turns back.
enum class SplineWalkerMode { Once = 0, Loop = 1, PingPong = 2 };

} // namespace Corvix::Splines::Constants
