/*
 * Makes a skinned stick figure from a short list of measurements. Make turns a Shape into joint
 * positions and tapered capsules, each tied to one joint; Field melts the capsules into a single
 * signed distance, negative inside. MakeMesh samples that distance on a grid, lays vertices and
 * triangles along its zero surface, and then gives each vertex its joint weights, which also
 * decide which submesh a triangle goes to. The joint numbers tie it all together: they index the
 * Joints table, the positions in a Build and the weight rows.
 */
#include "stickman.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace Stickman {

// Looked up by joint number, so the rows must stand in the order of the joint constants. The
// second value is the parent's number, -1 for the root.
const JointInfo Joints[JointCount] = {
    {"Pelvis", -1},        {"Spine", Pelvis},        {"Chest", Spine},         {"Neck", Chest},
    {"Head", Neck},        {"UpperArm.L", Chest},    {"Forearm.L", UpperArmL}, {"Hand.L", ForearmL},
    {"UpperArm.R", Chest}, {"Forearm.R", UpperArmR}, {"Hand.R", ForearmR},     {"Thigh.L", Pelvis},
    {"Shin.L", ThighL},    {"Foot.L", ShinL},        {"Thigh.R", Pelvis},      {"Shin.R", ThighR},
    {"Foot.R", ShinR},
};

// Applying it twice gives the joint back. Joints on the middle line have no case of their own and
// come back unchanged.
int MirrorJoint(int joint)
{
    switch (joint) {
    case UpperArmL: return UpperArmR;
    case ForearmL: return ForearmR;
    case HandL: return HandR;
    case UpperArmR: return UpperArmL;
    case ForearmR: return ForearmL;
    case HandR: return HandL;
    case ThighL: return ThighR;
    case ShinL: return ShinR;
    case FootL: return FootR;
    case ThighR: return ThighL;
    case ShinR: return ShinL;
    case FootR: return FootL;
    default: return joint;
    }
}

namespace {

/// The numbers that make one figure differ from another.
struct Shape {
    std::string name;
    // Heights are measured from the ground at 0; headY is the middle of the head's ball, not its
    // joint.
    float pelvisY, chestY, neckY, headY, headR;
    // The arm angle is in degrees away from hanging straight down; upperArm and forearm are
    // lengths, while the similar names ending in R are radii.
    float shoulderX, shoulderY, armAngle, upperArm, forearm;
    float hipX, kneeY, ankleY, toeZ;
    float waistR, chestR, shoulderR, hipR, neckR;
    float upperArmR, elbowR, wristR, handR;
    float thighR, kneeR, ankleR, footR;
    /// Forward lean of the chest at rest, for a heavier figure.
    float chestZ = 0;
    // At 0 the figure gets no belly part at all.
    float bellyR = 0;
    // How far apart two surfaces may be and still melt together; it also sets how softly the joint
    // weights fall off. It must be above 0, because both uses divide by it.
    float blend = 0.05f;
};

// Joints are placed first, because most parts take their ends from them. The left side lies at
// negative x, and the toes point to positive z.
Build Make(const Shape& s)
{
    Build build;
    build.name = s.name;
    build.blend = s.blend;
    build.headTop = {0, s.headY + s.headR, s.chestZ + 0.01f};
    Vec3* j = build.joints;
    j[Pelvis] = {0, s.pelvisY, 0};
    j[Spine] = {0, (s.pelvisY + s.chestY) / 2, s.chestZ / 2};
    j[Chest] = {0, s.chestY, s.chestZ};
    j[Neck] = {0, s.neckY, s.chestZ};
    // The head turns about a point near its base: for the hero the joint is at 1.60, while the
    // ball's middle is at 1.82.
    j[Head] = {0, s.neckY + 0.08f, s.chestZ};
    const float angle = Engine::Radians(s.armAngle);
    for (const int side : {-1, 1}) {
        const bool isLeft = side < 0;
        const Vec3 shoulder(side * s.shoulderX, s.shoulderY, s.chestZ);
        // A unit vector, so the arm lengths can be multiplied straight in. The hero's 28 degrees
        // give about (0.47, -0.88), which puts the right elbow at x = 0.25 + 0.31 * 0.47, about
        // 0.40. The elbow and the hand lie on one line.
        const Vec3 down(side * std::sin(angle), -std::cos(angle), 0);
        j[isLeft ? UpperArmL : UpperArmR] = shoulder;
        j[isLeft ? ForearmL : ForearmR] = shoulder + down * s.upperArm;
        j[isLeft ? HandL : HandR] = shoulder + down * (s.upperArm + s.forearm);
        j[isLeft ? ThighL : ThighR] = {side * s.hipX, s.pelvisY - 0.05f, 0};
        j[isLeft ? ShinL : ShinR] = {side * s.hipX, s.kneeY, 0.01f};
        j[isLeft ? FootL : FootR] = {side * s.hipX, s.ankleY, 0};
    }

    // Each part holds its joint, its two ends and the radius at each end. Neighbouring parts
    // overlap or meet, so that the blend leaves no gap between them.
    auto& parts = build.parts;
    // Trunk: hips, waist, chest and shoulders, a head on a short neck.
    parts.push_back({Pelvis,
                     {-s.hipX * 0.8f, s.pelvisY - 0.02f, 0},
                     {s.hipX * 0.8f, s.pelvisY - 0.02f, 0},
                     s.hipR,
                     s.hipR});
    parts.push_back({Spine, {0, s.pelvisY, 0}, j[Chest] - Vec3(0, 0.08f, 0), s.waistR, s.chestR});
    if (s.bellyR > 0)
        parts.push_back(
            {Spine, j[Spine] + Vec3(0, 0, 0.04f), j[Spine] + Vec3(0, 0.05f, 0.05f), s.bellyR, s.bellyR});
    parts.push_back(
        {Chest, j[Chest] - Vec3(0, 0.05f, 0), j[Chest] + Vec3(0, 0.04f, 0), s.chestR, s.chestR * 0.95f});
    parts.push_back({Chest,
                     {-s.shoulderX * 0.72f, s.shoulderY - 0.02f, s.chestZ},
                     {s.shoulderX * 0.72f, s.shoulderY - 0.02f, s.chestZ},
                     s.shoulderR,
                     s.shoulderR});
    parts.push_back({Neck, j[Neck] - Vec3(0, 0.06f, 0), j[Head], s.neckR, s.neckR});
    // Two ends only 0.01 apart make this nearly a ball.
    parts.push_back(
        {Head, {0, s.headY, s.chestZ + 0.01f}, {0, s.headY + 0.01f, s.chestZ + 0.01f}, s.headR, s.headR});
    for (const int side : {-1, 1}) {
        const bool isLeft = side < 0;
        const int upper = isLeft ? UpperArmL : UpperArmR;
        const int fore = isLeft ? ForearmL : ForearmR;
        const int hand = isLeft ? HandL : HandR;
        // The hand joint is the wrist, so the fist is pushed on along the forearm from there. A
        // forearm of zero length would leave no direction to follow.
        const Vec3 handDirection = Engine::Normalized(j[hand] - j[fore]);
        parts.push_back({upper, j[upper], j[fore], s.upperArmR, s.elbowR});
        // Starts with the radius the upper arm ended on, so the elbow has no step; the knee is
        // matched the same way.
        parts.push_back({fore, j[fore], j[hand], s.elbowR, s.wristR});
        // A round mitten of a fist.
        parts.push_back({hand, j[hand] + handDirection * (s.handR * 0.5f),
                         j[hand] + handDirection * (s.handR * 0.8f), s.handR, s.handR * 0.95f});
        const int thigh = isLeft ? ThighL : ThighR;
        const int shin = isLeft ? ShinL : ShinR;
        const int foot = isLeft ? FootL : FootR;
        parts.push_back({thigh, j[thigh], j[shin], s.thighR, s.kneeR});
        parts.push_back({shin, j[shin], j[foot], s.kneeR, s.ankleR});
        // Runs from just behind the ankle to the toes. The toe end is as high as its own radius,
        // which brings the sole down to the ground at 0.
        parts.push_back(
            {foot, j[foot] + Vec3(0, -0.01f, -0.03f), {side * s.hipX, s.footR, s.toeZ}, s.ankleR, s.footR});
    }
    return build;
}

} // namespace

// Designated initializers must follow the order in which Shape declares its fields. Those left out
// keep their defaults: here no chest lean, no belly and a blend of 0.05.
Build Hero()
{
    return Make({.name = "hero",
                 .pelvisY = 0.98f,
                 .chestY = 1.36f,
                 .neckY = 1.52f,
                 .headY = 1.82f,
                 .headR = 0.25f,
                 .shoulderX = 0.25f,
                 .shoulderY = 1.44f,
                 .armAngle = 28,
                 .upperArm = 0.31f,
                 .forearm = 0.29f,
                 .hipX = 0.13f,
                 .kneeY = 0.53f,
                 .ankleY = 0.1f,
                 .toeZ = 0.17f,
                 .waistR = 0.15f,
                 .chestR = 0.17f,
                 .shoulderR = 0.12f,
                 .hipR = 0.15f,
                 .neckR = 0.075f,
                 .upperArmR = 0.09f,
                 .elbowR = 0.078f,
                 .wristR = 0.072f,
                 .handR = 0.095f,
                 .thighR = 0.115f,
                 .kneeR = 0.092f,
                 .ankleR = 0.078f,
                 .footR = 0.07f});
}

Build Boss()
{
    // Broad and heavy: wide shoulders, thick arms and fists, a smaller head, a forward-set chest.
    return Make({.name = "boss",
                 .pelvisY = 0.95f,
                 .chestY = 1.4f,
                 .neckY = 1.62f,
                 .headY = 1.85f,
                 .headR = 0.19f,
                 .shoulderX = 0.39f,
                 .shoulderY = 1.55f,
                 .armAngle = 30,
                 .upperArm = 0.35f,
                 .forearm = 0.32f,
                 .hipX = 0.17f,
                 .kneeY = 0.52f,
                 .ankleY = 0.1f,
                 .toeZ = 0.21f,
                 .waistR = 0.2f,
                 .chestR = 0.29f,
                 .shoulderR = 0.19f,
                 .hipR = 0.19f,
                 .neckR = 0.12f,
                 .upperArmR = 0.145f,
                 .elbowR = 0.125f,
                 .wristR = 0.11f,
                 .handR = 0.145f,
                 .thighR = 0.155f,
                 .kneeR = 0.125f,
                 .ankleR = 0.1f,
                 .footR = 0.09f,
                 .chestZ = 0.05f,
                 .blend = 0.06f});
}

// The only figure of the three with a belly part. Its arms grow thicker towards the fist, from
// 0.15 at the shoulder to 0.17 at the wrist, where the other two taper.
Build BigBoss()
{
    // A giant built like a gorilla: a huge chest and belly, enormous forearms and fists, short legs and
    // a small head sunk between the shoulders.
    return Make({.name = "bigboss",
                 .pelvisY = 0.86f,
                 .chestY = 1.38f,
                 .neckY = 1.66f,
                 .headY = 1.86f,
                 .headR = 0.18f,
                 .shoulderX = 0.46f,
                 .shoulderY = 1.58f,
                 .armAngle = 26,
                 .upperArm = 0.38f,
                 .forearm = 0.38f,
                 .hipX = 0.2f,
                 .kneeY = 0.47f,
                 .ankleY = 0.11f,
                 .toeZ = 0.24f,
                 .waistR = 0.26f,
                 .chestR = 0.34f,
                 .shoulderR = 0.21f,
                 .hipR = 0.22f,
                 .neckR = 0.15f,
                 .upperArmR = 0.15f,
                 .elbowR = 0.16f,
                 .wristR = 0.17f,
                 .handR = 0.19f,
                 .thighR = 0.18f,
                 .kneeR = 0.15f,
                 .ankleR = 0.12f,
                 .footR = 0.1f,
                 .chestZ = 0.06f,
                 .bellyR = 0.27f,
                 .blend = 0.07f});
}

namespace {

// The plain minimum once a and b differ by k or more; closer than that the result is lowered, by k
// / 4 at most, which fills the crease between two parts. With k = 0.05 and both at 0.02, h is 1
// and the result is 0.02 - 0.0125 = 0.0075.
float SmoothMin(float a, float b, float k)
{
    const float h = std::max(k - std::abs(a - b), 0.0f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}

// Finds the nearest point on the part's axis, held between its ends, and takes off the radius
// interpolated there, so the value is negative inside. Where the two radii differ this only comes
// close to the true distance.
float PartDistance(const Part& part, Vec3 p)
{
    const Vec3 ab = part.b - part.a;
    const float length2 = glm::dot(ab, ab);
    // A part whose ends coincide is treated as a ball of radius ra instead of dividing by zero.
    const float t = length2 > 0 ? std::clamp(glm::dot(p - part.a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (part.a + ab * t)) - (part.ra + (part.rb - part.ra) * t);
}

// Keeps a reference, so the Build must outlive it. Each call goes through all parts, and a
// gradient costs six calls.
struct Field {
    const Build& build;

    float operator()(Vec3 p) const
    {
        // So far away that the first part replaces it without any blending. Smooth minimums depend
        // slightly on their order, so reordering the parts can shift the surface a little.
        float d = 1e9f;
        for (const Part& part : build.parts)
            d = SmoothMin(d, PartDistance(part, p), build.blend);
        return d;
    }

    Vec3 Gradient(Vec3 p) const
    {
        // Central differences along each axis. The usual division by 2 * e is left out, since
        // normalizing cancels it. The result points outwards, the way the distance grows.
        const float e = 1e-3f;
        return Engine::Normalized({(*this)(p + Vec3(e, 0, 0)) - (*this)(p - Vec3(e, 0, 0)),
                                   (*this)(p + Vec3(0, e, 0)) - (*this)(p - Vec3(0, e, 0)),
                                   (*this)(p + Vec3(0, 0, e)) - (*this)(p - Vec3(0, 0, e))});
    }
};

// True for a joint with itself, its parent or its child. The two thighs share a parent but are not
// neighbours of each other; the root's -1 matches no joint.
bool AreNeighbours(int a, int b)
{
    return a == b || Joints[a].parent == b || Joints[b].parent == a;
}

/// Weights from how near each joint's flesh is, kept to the nearest joint and its neighbours so that
/// one thigh never pulls at the other.
Engine::Vec4 RawWeights(const Build& build, Vec3 p, std::array<uint8_t, 4>& joints)
{
    // A joint takes the distance of its nearest part; one without parts would stay at 1e9 and be
    // passed over below.
    std::array<float, JointCount> distance;
    distance.fill(1e9f);
    for (const Part& part : build.parts)
        distance[part.joint] = std::min(distance[part.joint], PartDistance(part, p));
    const int nearest =
        static_cast<int>(std::min_element(distance.begin(), distance.end()) - distance.begin());
    std::vector<std::pair<float, int>> weights;
    // A weight falls by e for every 0.8 of the blend. With a blend of 0.05, a joint 0.04 farther
    // away than the nearest gets about 0.37 against the nearest one's 1. The weights are not
    // scaled to add up to 1 here; MakeMesh does that last.
    const float spread = build.blend * 0.8f;
    for (int j = 0; j < JointCount; ++j)
        if (AreNeighbours(j, nearest) && distance[j] < 1e8f)
            weights.emplace_back(std::exp(-(distance[j] - distance[nearest]) / spread), j);
    std::sort(weights.begin(), weights.end(), std::greater<>());
    // The chest has five candidates, itself, spine, neck and both upper arms, so the weakest is
    // dropped. Shorter lists are filled up with zero weights on the nearest joint, which keeps
    // every index valid.
    weights.resize(4, {0.0f, nearest});
    Engine::Vec4 result;
    for (int k = 0; k < 4; ++k) {
        result[k] = weights[k].first;
        joints[k] = static_cast<uint8_t>(weights[k].second);
    }
    return result;
}

} // namespace

// The order of the steps matters: the quads look up vertices by cell, the smoothing walks the
// triangles' edges, and the submeshes are split by the smoothed weights. The cell size must be
// above 0; halving it makes about eight times as many samples.
Engine::ModelMesh MakeMesh(const Build& build, const MeshOptions& options)
{
    const Field field{build};
    Vec3 low(1e9f), high(-1e9f);
    for (const Part& part : build.parts) {
        // The margin leaves room for the swelling from the blend and for empty cells around it.
        // The quad loops skip the outermost layer, so a surface that reached it would be left
        // open.
        const float r = std::max(part.ra, part.rb) + build.blend + 2 * options.cell;
        low = glm::min(low, glm::min(part.a, part.b) - Vec3(r));
        high = glm::max(high, glm::max(part.a, part.b) + Vec3(r));
    }
    const float c = options.cell;
    // One more point than cells along each axis: an extent of 1 with cells of 0.25 has 4 cells and
    // 5 points.
    const glm::ivec3 n = glm::ivec3(glm::ceil((high - low) / c)) + 1;
    // Numbers grid points with x running fastest. A cell goes by the number of its lowest corner,
    // so the same function makes the keys of cornerOf.
    const auto at = [&](int i, int j, int k) { return (static_cast<size_t>(k) * n.y + j) * n.x + i; };
    const auto point = [&](int i, int j, int k) { return low + Vec3(i, j, k) * c; };
    std::vector<float> values(static_cast<size_t>(n.x) * n.y * n.z);
    for (int k = 0; k < n.z; ++k)
        for (int j = 0; j < n.y; ++j)
            for (int i = 0; i < n.x; ++i)
                values[at(i, j, k)] = field(point(i, j, k));

    // One corner in each cell that the surface passes through, at the mean of its edge crossings,
    // then pulled onto the surface.
    Engine::ModelMesh mesh;
    mesh.name = options.name;
    mesh.isSkinned = true;
    std::unordered_map<size_t, uint32_t> cornerOf;
    // The bits of a corner's number are its x, y and z offsets, so corner 5 is (1, 0, 1). The
    // edges come four along x, four along y, four along z.
    static constexpr int edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                         {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (int k = 0; k + 1 < n.z; ++k)
        for (int j = 0; j + 1 < n.y; ++j)
            for (int i = 0; i + 1 < n.x; ++i) {
                float corner[8];
                int inside = 0;
                for (int b = 0; b < 8; ++b) {
                    corner[b] = values[at(i + (b & 1), j + ((b >> 1) & 1), k + ((b >> 2) & 1))];
                    // A value of exactly 0 counts as outside, here and in every later sign test;
                    // the tests must agree, or a quad could ask for a cell that has no vertex.
                    inside += corner[b] < 0;
                }
                // Past this point the corners lie on both sides, so at least one edge is crossed
                // and the division by crossings is sound.
                if (inside == 0 || inside == 8)
                    continue;
                Vec3 sum(0);
                int crossings = 0;
                for (const auto& edge : edges) {
                    const float a = corner[edge[0]], b = corner[edge[1]];
                    if ((a < 0) == (b < 0))
                        continue;
                    // Where the straight line between the two values meets zero: -0.01 and 0.03
                    // give 0.25, a quarter of the way. The signs differ, so a - b can't be 0.
                    const float t = a / (a - b);
                    const Vec3 pa(edge[0] & 1, (edge[0] >> 1) & 1, (edge[0] >> 2) & 1);
                    const Vec3 pb(edge[1] & 1, (edge[1] >> 1) & 1, (edge[1] >> 2) & 1);
                    sum += pa + (pb - pa) * t;
                    ++crossings;
                }
                Vec3 p = point(i, j, k) + sum / static_cast<float>(crossings) * c;
                // Each step moves by the distance along the slope. Blended and tapered parts don't
                // give exact distances, so one step could stop short of the surface or overshoot
                // it.
                for (int step = 0; step < 3; ++step)
                    p -= field.Gradient(p) * field(p);
                Engine::ModelVertex vertex;
                vertex.position = p;
                vertex.normal = field.Gradient(p);
                vertex.weights = RawWeights(build, p, vertex.joints);
                cornerOf[at(i, j, k)] = static_cast<uint32_t>(mesh.vertices.size());
                mesh.vertices.push_back(vertex);
            }

    // A quad around each grid edge that the surface crosses. The four cells go round the edge in the
    // same turn for every edge of an axis, so the side that is inside decides the order alone, and
    // the fronts come out clockwise seen from outside everywhere.
    std::vector<uint32_t> triangles;
    // Takes the four cells around one crossed grid edge, in turn. Such an edge belongs to all
    // four, so each of them has corners on both sides and a vertex of its own.
    const auto quad = [&](bool isForward, size_t a, size_t b, size_t cc, size_t d) {
        const auto fa = cornerOf.find(a), fb = cornerOf.find(b), fc = cornerOf.find(cc),
                   fd = cornerOf.find(d);
        if (fa == cornerOf.end() || fb == cornerOf.end() || fc == cornerOf.end() || fd == cornerOf.end())
            return;
        uint32_t q[4] = {fa->second, fb->second, fc->second, fd->second};
        // Exchanging the second and fourth corners reverses the turn and leaves the first in
        // place.
        if (!isForward)
            std::swap(q[1], q[3]);
        // Split along the shorter diagonal, for rounder triangles.
        const auto at = [&](int k) { return mesh.vertices[q[k]].position; };
        if (glm::length(at(0) - at(2)) <= glm::length(at(1) - at(3)))
            triangles.insert(triangles.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
        else
            triangles.insert(triangles.end(), {q[0], q[1], q[3], q[1], q[2], q[3]});
    };
    // Starts at 1 because the quads reach back to the cells at i - 1, j - 1 and k - 1.
    for (int k = 1; k + 1 < n.z; ++k)
        for (int j = 1; j + 1 < n.y; ++j)
            for (int i = 1; i + 1 < n.x; ++i) {
                const bool here = values[at(i, j, k)] < 0;
                if (here != (values[at(i + 1, j, k)] < 0))
                    quad(here, at(i, j - 1, k - 1), at(i, j, k - 1), at(i, j, k), at(i, j - 1, k));
                // The flag is reversed for this axis: its cells go round from x to z, which turns
                // about negative y, while the other two lists turn about their own positive axis.
                if (here != (values[at(i, j + 1, k)] < 0))
                    quad(!here, at(i - 1, j, k - 1), at(i, j, k - 1), at(i, j, k), at(i - 1, j, k));
                if (here != (values[at(i, j, k + 1)] < 0))
                    quad(here, at(i - 1, j - 1, k), at(i, j - 1, k), at(i, j, k), at(i - 1, j, k));
            }

    // Weights smoothed along the surface, so that bends are soft, then the four strongest kept.
    std::vector<std::array<float, JointCount>> spread(mesh.vertices.size());
    // Spreads the four slots into a full row with one place per joint, so that vertices with
    // different joints can be averaged. The sum is needed: filler slots repeat the nearest joint
    // with weight 0, and plain assignment would wipe out its real weight.
    for (size_t v = 0; v < mesh.vertices.size(); ++v) {
        spread[v].fill(0);
        for (int k = 0; k < 4; ++k)
            spread[v][mesh.vertices[v].joints[k]] += mesh.vertices[v].weights[k];
    }
    // An edge shared by two triangles is entered twice at each end. The mean divides by the length
    // of the same list, so the repeats don't inflate it.
    std::vector<std::vector<uint32_t>> neighbours(mesh.vertices.size());
    for (size_t t = 0; t < triangles.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            neighbours[triangles[t + e]].push_back(triangles[t + (e + 1) % 3]);
            neighbours[triangles[t + (e + 1) % 3]].push_back(triangles[t + e]);
        }
    // Each round carries weights one edge further, so finer cells need more rounds for about the
    // same reach: 4 at a cell of 0.02, 7 at 0.01.
    const int rounds = static_cast<int>(std::lround(0.06f / options.cell)) + 1;
    for (int round = 0; round < rounds; ++round) {
        // Every vertex reads the previous round's rows, so the result doesn't depend on the order
        // of the vertices. Being a copy, it also keeps the row of a vertex without neighbours.
        auto next = spread;
        for (size_t v = 0; v < spread.size(); ++v) {
            if (neighbours[v].empty())
                continue;
            for (int jn = 0; jn < JointCount; ++jn) {
                float sum = 0;
                for (const uint32_t u : neighbours[v])
                    sum += spread[u][jn];
                next[v][jn] = 0.5f * spread[v][jn] + 0.5f * sum / static_cast<float>(neighbours[v].size());
            }
        }
        spread = std::move(next);
    }
    for (size_t v = 0; v < mesh.vertices.size(); ++v) {
        // Smoothing can leave a vertex with more than four joints, so they are ranked again,
        // strongest first.
        std::array<int, JointCount> order;
        for (int jn = 0; jn < JointCount; ++jn)
            order[jn] = jn;
        std::sort(order.begin(), order.end(), [&](int a, int b) { return spread[v][a] > spread[v][b]; });
        float total = 0;
        for (int k = 0; k < 4; ++k)
            total += spread[v][order[k]];
        for (int k = 0; k < 4; ++k) {
            mesh.vertices[v].joints[k] = static_cast<uint8_t>(order[k]);
            // Makes the kept weights add up to 1: 0.9, 0.6, 0.3 and 0.2 total 2 and become 0.45,
            // 0.3, 0.15 and 0.1. The rows in spread stay unscaled.
            mesh.vertices[v].weights[k] = spread[v][order[k]] / total;
        }
    }

    // The head is the "Skin" submesh, the rest "Body".
    std::vector<uint32_t> skin, body;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        // Sums the smoothed, unscaled head weights of the three corners; more than 1.5 means a
        // mean above one half. Corners of 0.7, 0.5 and 0.4 make 1.6 and go to the skin.
        float head = 0;
        for (int e = 0; e < 3; ++e)
            head += spread[triangles[t + e]][Head];
        (head > 1.5f ? skin : body)
            .insert((head > 1.5f ? skin : body).end(), &triangles[t], &triangles[t] + 3);
    }
    // The skin's indices must come first, because the body's range starts where they end: 300 and
    // 900 indices give the ranges 0 to 299 and 300 to 1199. Vertices along the border are shared
    // by both.
    mesh.indices = skin;
    mesh.indices.insert(mesh.indices.end(), body.begin(), body.end());
    mesh.submeshes = {{0, static_cast<uint32_t>(skin.size()), "Skin"},
                      {static_cast<uint32_t>(skin.size()), static_cast<uint32_t>(body.size()), "Body"}};
    return mesh;
}

} // namespace Stickman
