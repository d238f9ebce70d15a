/*
 * Tests the geometry helpers: launches and line intersections, Bezier splines with the walkers and
 * decorators that follow them, Catmull-Rom sampling, and the makers of sprite meshes and gradient
 * textures. Expected values are worked out by hand or reached by a second route, such as flying a
 * throw to see where it lands. Pure functions run in plain tests. The components use the Curves
 * fixture, since they live on entities and some of them act only when frames run or a redraw is
 * asked for.
 */
#include "engine/canvas/sprite.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/entity.h"
#include "framework/helpers/gradient_texture_maker.h"
#include "framework/helpers/mesh_generator.h"
#include "framework/splines/bezier_curve.h"
#include "framework/splines/bezier_math.h"
#include "framework/splines/catmull_rom_spline_component.h"
#include "framework/splines/spline_decorator.h"
#include "framework/splines/spline_walker.h"
#include "framework/utils/corvix_math.h"
#include "support/engine_test.h"

#include <cmath>
#include <set>

using namespace Corvix::Splines;
using namespace Corvix::Splines::Components;
using namespace Engine;
using namespace Testing;

namespace {

using Constants::BezierControlPointMode;
using Constants::SplineWalkerMode;

TEST(CorvixMath, ALaunchPeaksAtItsHeightAndLandsOnTheTarget)
{
    struct Case {
        Vec3 origin, target;
        float height;
    };
    constexpr float gravity = -9.81f;
    // The height counts from the origin and must not be less than the rise to the target, or the
    // root below has no real value. The third case goes up 3 to come down on 2.5.
    for (const auto& [origin, target, height] :
         {Case{{0, 0, 0}, {4, 0, 6}, 2}, Case{{1, 2, 3}, {-5, -1, 3}, 0.5f},
          Case{{0, 0, 0}, {0, 2.5f, 8}, 3}}) {
        const Vec3 velocity = Engine::Utils::CorvixMath::GetVelocityToTarget(origin, target, height, gravity);
        // Flying the throw: the peak comes when the rise stops, the target when it has fallen back.
        const float up = -velocity.y / gravity;
        EXPECT_NEAR(origin.y + velocity.y * up + gravity * up * up / 2, origin.y + height, 1e-3f);
        // Time to fall from the peak to the target's level. In the first case rise and fall take
        // about 0.64 s each, so covering 4 along x needs a speed of about 3.13.
        const float down = std::sqrt(2 * (target.y - origin.y - height) / gravity);
        const Vec3 landing = origin + Vec3(velocity.x, 0, velocity.z) * (up + down);
        // The target's own y is filled in because the fall time was derived from it; only x and z
        // are really tested here.
        EXPECT_TRUE(IsNear({landing.x, target.y, landing.z}, target, 1e-3f));
    }
}

TEST(CorvixMath, LinesMeetWhereBothPassAndParallelOnesGiveZero)
{
    struct Case {
        Vec3 originA, directionA, originB, directionB, expected;
    };
    // The second pair doesn't touch: at x = y = 2 the first line has z 0 and the second z 3, and
    // the expected point is the one on the second. The last two pairs are parallel, one of them
    // with directions of different length. Zero is also the answer for lines that cross at the
    // origin.
    for (const auto& [oA, dA, oB, dB, expected] : {
             Case{{0, 0, 0}, {1, 0, 0}, {2, -3, 0}, {0, 1, 0}, {2, 0, 0}},
             Case{{0, 0, 0}, {1, 1, 0}, {4, 0, 1}, {-1, 1, 1}, {2, 2, 3}},
             Case{{0, 0, 0}, {1, 1, 0}, {0, 1, 5}, {2, 2, 0}, {0, 0, 0}},
             Case{{0, 0, 0}, {0, 0, 1}, {1, 1, 1}, {0, 0, 1}, {0, 0, 0}},
         })
        EXPECT_TRUE(IsNear(Engine::Utils::CorvixMath::GetIntersection(oA, dA, oB, dB), expected));
}

TEST(BezierMath, EndsAreTheEndPointsAndTheParameterIsClamped)
{
    const Vec3 p0(0, 0, 0), p1(1, 2, 0), p2(3, 2, 0), p3(4, 0, 0);
    struct Case {
        float t;
        Vec3 cubic, quadratic, derivative;
    };
    // The outer cases clamp t to 0 and 1. At 0.5 the cubic weights are 1, 3, 3 and 1 over 8, so x
    // is (0 + 3 + 9 + 4) / 8 = 2. The quadratic gives (0 + 2 + 3) / 4 = 1.25, and the derivative
    // 0.75 * (1 + 4 + 1) = 4.5.
    for (const auto& [t, cubic, quadratic, derivative] : {
             Case{-1, p0, p0, 3.0f * (p1 - p0)},
             Case{0.5f, {2, 1.5f, 0}, {1.25f, 1.5f, 0}, {4.5f, 0, 0}},
             Case{2, p3, p2, 3.0f * (p3 - p2)},
         }) {
        EXPECT_TRUE(IsNear(Corvix::Splines::Utils::BezierMath::GetCubicBezierPoint(p0, p1, p2, p3, t), cubic))
            << t;
        EXPECT_TRUE(
            IsNear(Corvix::Splines::Utils::BezierMath::GetQuadraticBezierPoint(p0, p1, p2, t), quadratic))
            << t;
        EXPECT_TRUE(
            IsNear(Corvix::Splines::Utils::BezierMath::GetFirstDerivative(p0, p1, p2, p3, t), derivative))
            << t;
    }
}

class Curves : public EngineTest {};

TEST_F(Curves, ACurveAnswersInWorldSpace)
{
    Entity& entity = Entity::Create("Curve");
    entity.SetLocalPosition({10, 0, 0});
    entity.SetLocalScale(Vec3(2));
    const auto& curve = entity.Add<BezierCurve>();
    // The new curve starts at local x 1 and ends at 4, so the entity maps its ends to 10 + 2 * 1 =
    // 12 and 10 + 2 * 4 = 18.
    EXPECT_TRUE(IsNear(curve.GetPoint(0), {12, 0, 0}));
    EXPECT_TRUE(IsNear(curve.GetPoint(1), {18, 0, 0}));
    // A velocity takes on the scale but not the position: 3 in local space becomes 6.
    EXPECT_TRUE(IsNear(curve.GetVelocity(0.5f), {6, 0, 0})) << "scaled, not moved";
    EXPECT_TRUE(IsNear(curve.GetDirection(0.5f), {1, 0, 0}));
}

TEST_F(Curves, ASplineSelectsItsCurveByTheParameter)
{
    auto& spline = Entity::Create("Spline").Add<BezierSpline>();
    EXPECT_EQ(spline.CurveCount(), 1);
    // The new curve shares its first knot with the end of the old one, so it adds three points to
    // the four.
    spline.AddCurve();
    ASSERT_EQ(spline.ControlPointCount(), 7);
    EXPECT_TRUE(IsNear(spline.GetControlPoint(6), {0, 0, 1.4f}));
    EXPECT_TRUE(IsNear(spline.GetPoint(1), spline.GetControlPoint(6)));
    EXPECT_TRUE(IsNear(spline.GetPoint(7), spline.GetControlPoint(6)));
    // Two curves split the parameter in half, so 0.5 falls on point 3, where the second begins,
    // and 0.25 is midway along the first.
    EXPECT_TRUE(IsNear(spline.GetPoint(0.5f), spline.GetControlPoint(3))) << "the middle knot";
    EXPECT_TRUE(IsNear(spline.GetPoint(-1), spline.GetControlPoint(0)));
    EXPECT_TRUE(IsNear(spline.GetDirection(0.25f), {0, 0, 1}));

    spline.RemoveCurve();
    // With a single curve left, this call changes nothing.
    spline.RemoveCurve();
    EXPECT_EQ(spline.ControlPointCount(), 4) << "one curve stays";
}

TEST_F(Curves, KnotsCarryTheirHandlesAndModesTieThem)
{
    auto& spline = Entity::Create("Spline").Add<BezierSpline>();
    spline.AddCurve();
    // Knot 3 moves with both handles.
    spline.SetControlPoint(3, {1, 0, 0.8f});
    EXPECT_TRUE(IsNear(spline.GetControlPoint(2), {1, 0, 0.6f}));
    EXPECT_TRUE(IsNear(spline.GetControlPoint(4), {1, 0, 1.0f}));

    // Mirrored: the far handle mirrors the one just moved.
    spline.SetControlPointMode(3, BezierControlPointMode::Mirrored);
    spline.SetControlPoint(2, {0, 0, 0.8f});
    // The knot is at (1, 0, 0.8) and handle 2 now lies 1 to its left, so handle 4 goes 1 to its
    // right.
    EXPECT_TRUE(IsNear(spline.GetControlPoint(4), {2, 0, 0.8f}));
    // Aligned: on one line, at its own distance.
    spline.SetControlPointMode(4, BezierControlPointMode::Aligned);
    spline.SetControlPoint(4, {1, 0, 1.3f});
    // Handle 4 was put 0.5 beyond the knot along z. Handle 2 turns to the opposite side but keeps
    // its own length of 1, hence 0.8 - 1 = -0.2.
    EXPECT_TRUE(IsNear(spline.GetControlPoint(2), {1, 0, -0.2f})) << "1 from the knot, as before";
    // A knot and its two handles share one mode, so what was set through point 4 is read back
    // through point 2.
    EXPECT_EQ(spline.GetControlPointMode(2), BezierControlPointMode::Aligned);

    // The open ends are never enforced; a removed curve's knot no longer counts as a middle one.
    spline.SetControlPointMode(0, BezierControlPointMode::Mirrored);
    spline.RemoveCurve();
    const Vec3 handle = spline.GetControlPoint(1);
    // Point 2 now belongs to the open end at point 3, which has no handle beyond it. Point 1
    // belongs to the first knot and stays where it was.
    spline.SetControlPoint(2, {5, 5, 5});
    EXPECT_TRUE(IsNear(spline.GetControlPoint(1), handle));
}

TEST_F(Curves, ALoopJoinsTheEndsAndKeepsThemTogether)
{
    auto& spline = Entity::Create("Spline").Add<BezierSpline>();
    spline.AddCurve();
    spline.SetControlPointMode(0, BezierControlPointMode::Mirrored);
    spline.SetLoop(true);
    EXPECT_TRUE(IsNear(spline.GetControlPoint(6), spline.GetControlPoint(0)));
    EXPECT_EQ(spline.GetControlPointMode(6), BezierControlPointMode::Mirrored);
    // The first knot's handles are points 1 and 5, mirrored about it.
    const Vec3 knot = spline.GetControlPoint(0);
    EXPECT_TRUE(IsNear(spline.GetControlPoint(5) - knot, knot - spline.GetControlPoint(1)));

    // Both ends are one place in a loop, so moving the last point moves the first as well.
    spline.SetControlPoint(6, {3, 0, 0});
    EXPECT_TRUE(IsNear(spline.GetControlPoint(0), {3, 0, 0}));
    // The end of the spline passes from point 6 to point 9, where the loop has to be closed again.
    spline.AddCurve();
    EXPECT_TRUE(IsNear(spline.GetControlPoint(9), spline.GetControlPoint(0)));
}

TEST_F(Curves, AWalkerStopsLoopsOrTurnsBackAtTheEnds)
{
    struct Case {
        SplineWalkerMode mode;
        bool forward;
        float progress, step, expected;
        bool goesOnForward;
    };
    // PingPong folds the overshoot back: 0.9 + 0.3 = 1.2 becomes 2 - 1.2 = 0.8, and 0.1 - 0.3 =
    // -0.2 becomes 0.2. Loop takes off a whole round, 1.2 - 1 = 0.2, and Once stops at 1 without
    // turning.
    for (const auto& [mode, forward, progress, step, expected, goesOnForward] : {
             Case{SplineWalkerMode::PingPong, true, 0.9f, 0.3f, 0.8f, false},
             Case{SplineWalkerMode::PingPong, false, 0.1f, 0.3f, 0.2f, true},
             Case{SplineWalkerMode::Loop, true, 0.9f, 0.3f, 0.2f, true},
             Case{SplineWalkerMode::Once, true, 0.9f, 0.3f, 1.0f, true},
         }) {
        Entity& entity = Entity::Create("Walker");
        auto& spline = entity.Add<BezierSpline>();
        auto& walker =
            entity.AddChild("Body").Add<SplineWalker>({._spline = spline, ._mode = mode, ._duration = 2});
        if (!forward) {
            // The walker is turned round by running it past the end: 0.4 s of a duration of 2 is
            // 0.2, and 0.9 + 0.2 goes beyond 1.
            walker.SetProgress(0.9f);
            walker.Advance(0.4f);
            ASSERT_FALSE(walker.IsGoingForward());
        }
        walker.SetProgress(progress);
        // Advance takes seconds, so the step is multiplied by the duration of 2.
        walker.Advance(step * 2);
        EXPECT_NEAR(walker.Progress(), expected, 1e-5f) << static_cast<int>(mode);
        EXPECT_EQ(walker.IsGoingForward(), goesOnForward) << static_cast<int>(mode);
        // The body's parent was left unmoved, so its local position can be compared with a point
        // in world space.
        EXPECT_TRUE(IsNear(walker.GetEntity().LocalPosition(), spline.GetPoint(expected)));
    }
}

TEST_F(Curves, AWalkerMovesWithTheFramesAndLooksAlong)
{
    Entity& entity = Entity::Create("Walker");
    auto& spline = entity.Add<BezierSpline>();
    // Bends the spline away from the z axis. On the straight default an unturned body would
    // already look along it, and the test would prove nothing.
    spline.SetControlPoint(3, {3, 0, 0.8f});
    auto& walker =
        entity.AddChild("Body").Add<SplineWalker>({._spline = spline, ._duration = 1, ._lookForward = true});
    // Thirty frames of a sixtieth of a second are half of the duration of 1.
    RunFrames(30);
    EXPECT_NEAR(walker.Progress(), 0.5f, 1e-4f);
    const Vec3 forward = walker.GetEntity().Rotation() * Axis::Z;
    EXPECT_TRUE(IsNear(forward, spline.GetDirection(0.5f), 1e-3f));
}

// Leaves the new item empty, since the test looks only at its place and its tag.
Entity& MakeItem(Entity& entity)
{
    return entity;
}

TEST_F(Curves, ADecoratorPlacesItsItemsEvenlyAndFollowsItsFrequency)
{
    struct Case {
        bool loop;
        int frequency;
        std::vector<float> at;
    };
    // An open spline has an item at both ends, so three of them are 1 / 2 apart. In a loop the end
    // is the start again, so four are 1 / 4 apart and none sits at 1. A single item stands at 0,
    // where spacing by frequency - 1 would divide by zero.
    for (const auto& [loop, frequency, at] : {
             Case{false, 3, {0, 0.5f, 1}},
             Case{true, 4, {0, 0.25f, 0.5f, 0.75f}},
             Case{false, 1, {0}},
         }) {
        Entity& entity = Entity::Create("Decorated");
        // Moved off the origin, so that mixing up local and world positions would show in the
        // items.
        entity.SetLocalPosition({0, 1, 0});
        auto& spline = entity.Add<BezierSpline>();
        spline.SetControlPoint(3, {2, 0, 0.8f});
        // The shape and the loop are set before the decorator is added, because outside realtime
        // mode it places its items when it is added.
        spline.SetLoop(loop);
        auto& decorator = entity.Add<SplineDecorator>(
            {._spline = spline, ._template = {"Item", MakeItem}, ._frequency = frequency});
        ASSERT_EQ(decorator.Items().size(), at.size());
        for (size_t i = 0; i < at.size(); ++i) {
            Entity& item = *decorator.Items()[i];
            EXPECT_TRUE(IsNear(item.Position(), spline.GetPoint(at[i]))) << "item " << i;
            EXPECT_TRUE(item.HasTag(SplineDecorator::UnselectableTag));
        }
    }

    Entity& entity = Entity::Create("Realtime");
    auto& spline = entity.Add<BezierSpline>();
    auto& decorator = entity.Add<SplineDecorator>(
        {._spline = spline, ._template = {"Item", MakeItem}, ._frequency = 4, ._realtimeMode = true});
    EXPECT_TRUE(decorator.Items().empty()) << "realtime mode waits for a redraw";
    decorator.Redraw();
    // Destroyed from outside while the decorator still lists it. The redraw has to fill that one
    // gap, leaving four children and not three or seven.
    decorator.Items()[1]->DestroyNow();
    decorator.Redraw();
    EXPECT_EQ(entity.Children().size(), 4u) << "a destroyed item is made again";
    decorator.Clear();
    EXPECT_TRUE(entity.Children().empty());
    EXPECT_TRUE(decorator.Items().empty());
}

TEST(CatmullRom, SamplesRunThroughThePointsAndAnOpenSplineReachesItsEnd)
{
    const std::vector<Vec3> points = {{0, 0, 0}, {1, 0, 2}, {3, 0, 2}, {4, 0, 0}};
    struct Case {
        bool closed;
        size_t count;
    };
    // Four samples for each segment: an open spline through four points has three segments and 12
    // samples, a closed one has a fourth segment back to the start and 16.
    for (const auto [closed, count] : {Case{false, 12}, Case{true, 16}}) {
        DataTypes::CatmullRomSpline spline;
        spline.Setup(points, 4, closed);
        const auto& samples = spline.GetPoints();
        ASSERT_EQ(samples.size(), count) << closed;
        // A segment begins exactly on its control point, so sample 4 is point 1 and sample 8 is
        // point 2.
        for (size_t segment = 0; segment * 4 < count; ++segment)
            EXPECT_TRUE(IsNear(samples[segment * 4].Position, points[segment])) << segment;
        // Only the open spline has an end to reach. The closed case compares the sample with
        // itself and so passes by design.
        EXPECT_TRUE(IsNear(samples.back().Position, closed ? samples.back().Position : points.back()));
        for (const auto& sample : samples) {
            EXPECT_NEAR(glm::length(sample.Tangent), 1, 1e-4f);
            // The normal is half a unit long, so code that needs a unit normal has to scale it.
            EXPECT_NEAR(glm::length(sample.Normal), 0.5f, 1e-4f);
            EXPECT_NEAR(glm::dot(sample.Tangent, sample.Normal), 0, 1e-4f);
        }
    }
    // The open start leaves along the first chord, the closed one along its neighbours'.
    DataTypes::CatmullRomSpline spline;
    spline.Setup(points, 4, false);
    EXPECT_TRUE(IsNear(spline.GetPoints()[0].Tangent, Normalized(points[1] - points[0])));
    // Takes effect at once, with no new Setup. The start now points from its neighbour before it,
    // point 3, to the one after it, point 1.
    spline.SetIsClosed(true);
    EXPECT_TRUE(IsNear(spline.GetPoints()[0].Tangent, Normalized(points[1] - points[3])));
}

TEST(CatmullRom, ASetUpWithNoPointsOrAResolutionBelowTwoIsRefused)
{
    DataTypes::CatmullRomSpline spline;
    EXPECT_THROW(spline.Setup({{0, 0, 0}, {1, 0, 0}}, 1, false), std::invalid_argument);
    EXPECT_THROW(spline.Setup({}, 4, false), std::invalid_argument);
    // Two points at the lowest resolution allowed make one segment with 2 samples.
    spline.Setup({{0, 0, 0}, {1, 0, 0}}, 2, false);
    EXPECT_THROW(spline.SetResolution(0), std::invalid_argument);
    EXPECT_EQ(spline.GetPoints().size(), 2u) << "a refused change leaves the spline as it was";
}

TEST_F(Curves, ACatmullRomComponentSetsItselfUpWhenTheSceneStarts)
{
    auto& component = Entity::Create("Path").Add<CatmullRomSplineComponent>(
        {._resolution = 3, ._controlPoints = {{0, 0, 0}, {0, 0, 1}, {1, 0, 2}}});
    // Adding the component only stores the points; the sampling waits for the first frame.
    EXPECT_TRUE(component.Spline().GetPoints().empty());
    RunFrames(1);
    // Three points make two open segments of 3 samples each.
    EXPECT_EQ(component.Spline().GetPoints().size(), 6u);
    EXPECT_EQ(component.DebugLines().size(), 6u * 3 - 1);
}

TEST_F(Curves, TheSpriteGridFacesTheViewerAndSpansTheSprite)
{
    // The region covers only a part of the texture, so uvs running over the whole 0 to 1 range
    // would be caught below.
    auto sprite = std::make_shared<Ui::Sprite>();
    sprite->region = {.uvMin = {0.25f, 0.5f}, .uvMax = {0.75f, 1.0f}};
    Entity& entity = Entity::Create("Card");
    auto& generator = entity.Add<Helpers::MeshGenerator>({._sprite = sprite});
    const std::shared_ptr<Mesh> mesh = generator.Generate();
    EXPECT_EQ(entity.Get<MeshRenderer>()->mesh, mesh);

    // Six quads a side need seven vertices a side, numbered in rows of 7.
    ASSERT_EQ(mesh->Vertices().size(), 49u);
    // The size of a quad is rounded down to a whole number, so the grid spans 6 * 33 = 198 and not
    // 202: from -99 to 99.
    EXPECT_TRUE(IsNear(mesh->Vertices().front(), {-99, -99, 0})) << "202 / 6 = 33 units a quad";
    EXPECT_TRUE(IsNear(mesh->Vertices().back(), {99, 99, 0}));
    EXPECT_EQ(mesh->Uvs().front(), sprite->region.At({0, 0}));
    EXPECT_EQ(mesh->Uvs().back(), sprite->region.At({1, 1}));
    EXPECT_EQ(mesh->Triangles().size(), 6u * 6 * 6);
    for (const Vec3& normal : mesh->Normals())
        EXPECT_TRUE(IsNear(normal, {0, 0, -1}));

    // The corner quads are cut along the other diagonal.
    const auto triangles = mesh->Triangles();
    // True if one triangle has both vertices. For opposite corners of a quad, this tells along
    // which diagonal the quad is cut.
    auto hasEdge = [&](uint32_t a, uint32_t b) {
        for (size_t t = 0; t < triangles.size(); t += 3) {
            const std::set<uint32_t> corners(triangles.begin() + t, triangles.begin() + t + 3);
            if (corners.contains(a) && corners.contains(b))
                return true;
        }
        return false;
    };
    // The first quad has corners 0, 1, 7 and 8 and is cut from 1 to 7. Its inner neighbour, with
    // 8, 9, 15 and 16, is cut from 8 to 16, and the last one, with 40, 41, 47 and 48, from 41 to
    // 47.
    EXPECT_TRUE(hasEdge(1, 7));
    EXPECT_FALSE(hasEdge(0, 8));
    EXPECT_TRUE(hasEdge(8, 16));
    EXPECT_TRUE(hasEdge(41, 47));

    EXPECT_THROW(entity.Add<Helpers::MeshGenerator>({}).Generate(), std::invalid_argument);
}

TEST(GradientTextureMaker, BakesTheGradientAlongItsKindAtItsSize)
{
    using Maker = Helpers::GradientTextureMaker;
    struct Case {
        Maker::Size size;
        Maker::Type type;
        int width, height;
    };
    const Gradient gradient{{{0, Color::Rgb(0x000000)}, {1, Color::Rgb(0xFFFFFF)}}};
    for (const auto [size, type, width, height] : {
             // A line is 8 texels thick, while a square has the full size both ways. The last case
             // casts a size of 9, and its texture comes out 16 wide.
             Case{Maker::Size::Size_16, Maker::Type::HorisontalLine, 16, 8},
             Case{Maker::Size::Size_64, Maker::Type::VerticalLine, 8, 64},
             Case{Maker::Size::Size_1024, Maker::Type::HorisontalSquare, 1024, 1024},
             Case{Maker::Size::Size_32, Maker::Type::VerticalSquare, 32, 32},
             Case{static_cast<Maker::Size>(9), Maker::Type::HorisontalLine, 16, 8},
         }) {
        const Maker maker{._gradient = gradient, ._size = size, ._type = type};
        const auto texture = maker.Generate();
        ASSERT_EQ(texture->Width(), width);
        ASSERT_EQ(texture->Height(), height);
        const bool horizontal = type == Maker::Type::HorisontalLine || type == Maker::Type::HorisontalSquare;
        const int side = horizontal ? width : height;
        for (const int i : {0, side / 2, side - 1}) {
            // Reads the far row or column, so the gradient has to fill the whole thickness and not
            // just the first line.
            const Color texel = horizontal ? texture->Pixel(i, height - 1) : texture->Pixel(width - 1, i);
            // Texel i holds the gradient at i / side and not at i / (side - 1), so the last one
            // stays just short of white: 15 / 16 at a side of 16. The tolerance is one step of an
            // 8-bit channel.
            EXPECT_NEAR(texel.r, static_cast<float>(i) / static_cast<float>(side), 1 / 255.0f)
                << width << "x" << height;
            EXPECT_EQ(texel.a, 1);
        }
    }
}

} // namespace
