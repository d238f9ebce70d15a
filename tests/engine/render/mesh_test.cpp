/*
 * Checks meshes as plain data, with no window and no drawing: ready-made shapes, meshes filled by
 * hand, and meshes put together by combining or by a builder. Winding runs through much of it, as
 * FaceNormal turns the order of three corners into a direction that the shape and builder tests
 * compare with the side a face should show. The copy and move tests follow ids and version numbers
 * instead, which tell one mesh from another and a changed mesh from its earlier self.
 */
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_shapes.h"
#include "support/engine_test.h"

#include <glm/ext/matrix_transform.hpp>
#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;

namespace {

/// The face normal of each triangle as its winding makes it: clockwise seen from the front.
Vec3 FaceNormal(const Mesh& mesh, std::span<const uint32_t> triangles, size_t first)
{
    // For the corners (0,0,0), (0,1,0), (1,1,0) the two edges are (0,1,0) and (1,1,0), and their
    // cross product is (0,0,-1), toward a viewer at -z. A triangle without area must come out as
    // zero for the caller to skip it.
    const auto& v = mesh.Vertices();
    return Normalized(glm::cross(v[triangles[first + 1]] - v[triangles[first]],
                                 v[triangles[first + 2]] - v[triangles[first]]));
}

TEST(MeshShapes, FaceOutwardWithClockwiseTrianglesAndMatchingNormals)
{
    struct Case {
        const char* name;
        Mesh mesh;
    };
    // The first element spells out Case so that the type of the list can be deduced; the bare
    // braces after it follow.
    for (const auto& [name, mesh] : {Case{"box", MeshShapes::Box({1, 2, 3})},
                                     {"sphere", MeshShapes::Sphere(1, 9, 5)},
                                     {"capsule", MeshShapes::Capsule(0.5f, 3, 7, 3)},
                                     {"plane", MeshShapes::Plane({4, 4}, 3)}}) {
        const auto triangles = mesh.Triangles();
        // Without triangles the loop below would count nothing and both zero checks would pass.
        ASSERT_FALSE(triangles.empty()) << name;
        // The normals are looked up by vertex index below, so there must be one for each vertex.
        ASSERT_EQ(mesh.Normals().size(), mesh.Vertices().size()) << name;
        int inward = 0;
        int disagreeing = 0;
        for (size_t i = 0; i < triangles.size(); i += 3) {
            const Vec3 face = FaceNormal(mesh, triangles, i);
            if (face == Vec3())
                continue; // a sliver at a pole
            const Vec3 middle = (mesh.Vertices()[triangles[i]] + mesh.Vertices()[triangles[i + 1]] +
                                 mesh.Vertices()[triangles[i + 2]]) /
                                3.0f;
            // The closed shapes surround the origin, so the way from there to a triangle's middle
            // points out of them. The plane passes through the origin, where that direction would
            // lie flat in the face and give 0, so it is compared with up.
            const Vec3 outward = std::string(name) == "plane" ? Axis::Y : middle;
            inward += glm::dot(face, outward) <= 0;
            // For unit vectors 0.5 is the cosine of 60 degrees: smooth normals on a coarse ball
            // may lean away from the face, but not further than that.
            disagreeing += glm::dot(face, mesh.Normals()[triangles[i]]) < 0.5f;
        }
        EXPECT_EQ(inward, 0) << name;
        EXPECT_EQ(disagreeing, 0) << name;
    }
}

TEST(MeshShapes, HaveTheSizeAskedFor)
{
    EXPECT_TRUE(IsNear(MeshShapes::Box({1, 2, 3}).GetBounds().Size(), {1, 2, 3}));
    // The second number is the whole height with both caps: radius 0.5 and height 3 fill 1 by 3 by
    // 1.
    EXPECT_TRUE(IsNear(MeshShapes::Capsule(0.5f, 3).GetBounds().Size(), {1, 3, 1}, 1e-3f));
    EXPECT_TRUE(IsNear(MeshShapes::Sphere(2).GetBounds().Center(), {}, 1e-4f));
    EXPECT_TRUE(IsNear(MeshShapes::Plane({4, 6}).GetBounds().Size(), {4, 0, 6}));
}

TEST(Mesh, RecalculatedNormalsAreSmoothAndFaceTheFront)
{
    Mesh quad("Quad");
    quad.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    // Clockwise seen from -z, looking toward +z.
    quad.SetTriangles({0, 1, 2, 0, 2, 3});
    // The direction comes from the winding alone. Corners 0 and 2 belong to both triangles, which
    // lie in one plane, so sharing does not tilt their normals.
    quad.RecalculateNormals();
    for (const Vec3& normal : quad.Normals())
        EXPECT_TRUE(IsNear(normal, {0, 0, -1}));
}

TEST(Mesh, RefusesTrianglesThatDoNotFit)
{
    Mesh mesh("Broken");
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    EXPECT_THAT(ErrorOf([&] { mesh.SetTriangles({0, 1, 3}); }),
                testing::HasSubstr("index 3 is past the 3 vertices"));
    EXPECT_THAT(ErrorOf([&] { mesh.SetTriangles({0, 1}); }), testing::HasSubstr("whole triangles"));
    // A refused list changes nothing: the submesh is as empty as before the two calls.
    EXPECT_EQ(mesh.Triangles().size(), 0u);
    // An empty message means that nothing was thrown. Filling submesh 2 first also brings 0 and 1
    // into being, hence the count of 3.
    EXPECT_EQ(ErrorOf([&] { mesh.SetTriangles({0, 1, 2}, 2); }), "");
    EXPECT_EQ(mesh.SubmeshCount(), 3);
    // Asking past the last submesh gives an empty list and no error.
    EXPECT_TRUE(mesh.Triangles(7).empty());
}

TEST(Mesh, ACopyIsANewMeshThatChangesAlone)
{
    Mesh original = MeshShapes::Box({1, 1, 1});
    Mesh copy = original;
    EXPECT_NE(copy.Id(), original.Id());
    const uint64_t version = copy.Version();
    copy.Transform(glm::scale(Mat4(1), Vec3(1, 1, 2)));
    EXPECT_NE(copy.Version(), version);
    EXPECT_TRUE(IsNear(copy.GetBounds().Size(), {1, 1, 2}));
    EXPECT_TRUE(IsNear(original.GetBounds().Size(), {1, 1, 1}));
}

TEST(Mesh, AMoveHandsTheListsOverAndLeavesTheOriginalEmpty)
{
    Mesh original = MeshShapes::Box({1, 1, 1});
    const size_t vertices = original.Vertices().size();
    const uint64_t version = original.Version();
    // The address of the vertex list, taken before the moves. Finding it again in the new owner
    // proves that the storage itself changed hands, here through two moves in a row.
    const std::vector<Vec3>::const_pointer data = original.Vertices().data();
    Mesh moved = std::move(original);
    EXPECT_EQ(moved.Vertices().data(), data) << "not copied";
    EXPECT_EQ(moved.Vertices().size(), vertices);
    EXPECT_NE(moved.Id(), original.Id());
    // The emptied original is still a mesh, and drawn anew.
    EXPECT_TRUE(original.Vertices().empty());
    EXPECT_TRUE(original.Triangles().empty());
    EXPECT_EQ(original.SubmeshCount(), 1);
    EXPECT_NE(original.Version(), version);

    Mesh target("Target");
    // Assignment has to change the version of a mesh that already exists, or its new content would
    // look like the old.
    const uint64_t before = target.Version();
    target = std::move(moved);
    EXPECT_EQ(target.Vertices().data(), data);
    EXPECT_NE(target.Version(), before);
    EXPECT_TRUE(moved.Vertices().empty());
    EXPECT_TRUE(IsNear(target.GetBounds().Size(), {1, 1, 1}));
}

TEST(Mesh, CombinesPartsWhereTheyStand)
{
    Mesh twoParts("Two");
    twoParts.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    twoParts.SetNormals(std::vector<Vec3>(4, {0, 0, -1}));
    twoParts.SetTriangles({0, 1, 2}, 0);
    twoParts.SetTriangles({0, 2, 3}, 1);
    // The rightmost matrix acts first: half a turn about y makes (x, y, z) into (-x, y, -z), then
    // x grows by 10.
    const Mat4 moved = glm::translate(Mat4(1), Vec3(10, 0, 0)) * glm::rotate(Mat4(1), Radians(180), Axis::Y);
    const Mesh::Part parts[] = {{&twoParts, Mat4(1)}, {&twoParts, moved}, {&twoParts, moved, 1}};

    const Mesh merged = Mesh::Combine(parts);
    // Each part brings all four of its vertices, even the last, whose single triangle uses three
    // of them: 3 × 4 = 12.
    ASSERT_EQ(merged.Vertices().size(), 12u);
    EXPECT_EQ(merged.SubmeshCount(), 1);
    // Each part's indices count from where its vertices begin; the last part brings submesh 1 alone.
    const std::vector<uint32_t> expected{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 10, 11};
    EXPECT_EQ(std::vector<uint32_t>(merged.Triangles().begin(), merged.Triangles().end()), expected);
    // Vertex 6 is corner 2 of the second part: (1,1,0) turns to (-1,1,0) and moves to (9,1,0). Its
    // normal turns as well but is not moved.
    EXPECT_TRUE(IsNear(merged.Vertices()[6], {9, 1, 0}));
    EXPECT_TRUE(IsNear(merged.Normals()[6], {0, 0, 1}));
    EXPECT_TRUE(IsNear(merged.GetBounds().min, {0, 0, 0}));
    EXPECT_TRUE(IsNear(merged.GetBounds().max, {10, 1, 0}));

    const Mesh apart = Mesh::Combine(parts, false);
    // Kept apart, the submeshes add up to 2 + 2 + 1, and the last one starts at vertex 8.
    EXPECT_EQ(apart.SubmeshCount(), 5);
    EXPECT_EQ(apart.Triangles(4).front(), 8u);
}

TEST(Bounds, TransformedHoldsTheMovedBox)
{
    const Bounds box{{-1, -1, -1}, {1, 1, 1}};
    const Bounds turned =
        box.Transformed(glm::translate(Mat4(1), Vec3(5, 0, 0)) * glm::rotate(Mat4(1), Radians(45), Axis::Y));
    EXPECT_TRUE(IsNear(turned.Center(), {5, 0, 0}));
    // Turned by 45 degrees, the square of side 2 shows its diagonal along x, 2 × √2 or about 2.83.
    EXPECT_NEAR(turned.Size().x, 2 * std::sqrt(2.0f), 1e-4f);
    EXPECT_TRUE(Bounds().Transformed(Mat4(1)).IsEmpty());
}

} // namespace

TEST(MeshBuilder, TurnsEachTriangleToItsFrontAndKeepsGivenNormalsOnlyWhenAllAreGiven)
{
    MeshBuilder up;
    // Add returns the index of the new corner. None of these three is given a normal, which makes
    // the builder work out the normals of the whole mesh, the box's included.
    const uint32_t a = up.Add({0, 0, 0}), b = up.Add({0, 0, 1}), c = up.Add({1, 0, 0});
    // Both windings end up facing the way they are told.
    up.Triangle(a, b, c, Axis::Y);
    up.Triangle(a, c, b, -Axis::Y);
    up.Append(MeshShapes::Box({1, 1, 1}), {0, 5, 0}, Colors::Black);
    const Mesh mesh = up.Make("Up");
    const auto triangles = mesh.Triangles();
    EXPECT_GT(FaceNormal(mesh, triangles, 0).y, 0);
    EXPECT_LT(FaceNormal(mesh, triangles, 3).y, 0);
    EXPECT_EQ(triangles.size(), 6 + MeshShapes::Box({1, 1, 1}).Triangles().size());
    // The box reaches from -0.5 to 0.5, so raised by 5 even its lowest corner is at 4.5.
    EXPECT_GT(mesh.Vertices().back().y, 4) << "appended at its offset";
    EXPECT_EQ(mesh.Colors().back(), Colors::Black);
    EXPECT_TRUE(IsNear(mesh.Normals().back(), MeshShapes::Box({1, 1, 1}).Normals().back()))
        << "worked out, as the first three had none";

    MeshBuilder given;
    for (const Vec3& corner : {Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 0)})
        given.Add(corner, Axis::X);
    given.Triangle(0, 1, 2, Axis::Y);
    // The given normals point along x although the triangle faces y: the facing direction does not
    // overwrite them.
    EXPECT_EQ(given.Make().Normals(), (std::vector<Vec3>(3, Axis::X)));
}
