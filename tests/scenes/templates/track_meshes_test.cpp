#include "engine/render/mesh.h"
#include "scenes/templates/track_meshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Engine;
using Game::DataTypes::RoadProfileType;
namespace TrackMeshes = GameScenes::TrackMeshes;

namespace {

/// The highest point of a submesh's triangles straight above (x, z), if any lies there.
std::optional<float> TopAt(const Mesh& mesh, int submesh, float x, float z)
{
    std::optional<float> top;
    const auto& v = mesh.Vertices();
    const auto triangles = mesh.Triangles(submesh);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 a = v[triangles[i]], b = v[triangles[i + 1]], c = v[triangles[i + 2]];
        const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
        if (std::abs(d) < 1e-9f)
            continue;
        const float wa = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
        const float wb = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
        const float wc = 1 - wa - wb;
        if (wa < -1e-4f || wb < -1e-4f || wc < -1e-4f)
            continue;
        const float y = wa * a.y + wb * b.y + wc * c.y;
        top = top ? std::max(*top, y) : y;
    }
    return top;
}

/// What the hero and the mobs stand on is what is drawn: across every profile, the collider's surface
/// and the drawn floor agree, meet a flat road level at both ends, and split roads stand a part higher.
TEST(TrackMeshes, EveryProfileStandsWhereItIsDrawnAndMeetsTheFlatRoadLevel)
{
    constexpr float Steering = 3.6f;
    for (int i = 0; i <= static_cast<int>(RoadProfileType::RightThird); ++i) {
        const auto profile = static_cast<RoadProfileType>(i);
        const auto drawn = TrackMeshes::ProfileRoad(profile, Steering);
        const auto collider = TrackMeshes::ProfileRoadCollider(profile, Steering);
        for (const float z : {0.2f, 10.0f, 20.0f, 39.8f})
            for (const float x : {-3.3f, -2.0f, -0.7f, 0.6f, 1.9f, 3.3f}) {
                const auto floor = TopAt(*drawn, 1, x, z);
                const auto ground = TopAt(*collider, 0, x, z);
                ASSERT_TRUE(floor && ground) << "profile " << i << " at " << x << ", " << z;
                EXPECT_NEAR(*floor, *ground, 0.02f) << "profile " << i << " at " << x << ", " << z;
                if (z < 1 || z > 39)
                    EXPECT_NEAR(*ground, 0, 0.02f) << "profile " << i << " at the end, x " << x;
            }
    }
    // LeftThird splits a third of the steering range from the left: the left part is raised.
    const auto leftThird = TrackMeshes::ProfileRoadCollider(RoadProfileType::LeftThird, Steering);
    EXPECT_GT(*TopAt(*leftThird, 0, -2.0f, 20), 0.5f);
    EXPECT_NEAR(*TopAt(*leftThird, 0, 0.0f, 20), 0, 0.02f);
}

} // namespace
