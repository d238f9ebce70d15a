/*
 * Checks how models are read from glTF files and what they hold once loaded. The first tests use
 * the game's own stickmen: their clips and events, the soundness of their meshes, and the skin at
 * rest and in motion. The later ones write small files into the test's data folder, damaged ones
 * to see the error and a hand-made one to pin down the change from the file's right-handed space
 * to the engine's. Base64 serves that last test, which embeds its binary data in the JSON text.
 */
#include "engine/animation/animation_player.h"
#include "engine/animation/skinned_model.h"
#include "engine/core/files.h"
#include "engine/scene/entity.h"
#include "engine/storage/resources.h"
#include "support/engine_test.h"

#include <cstring>
#include <map>

using namespace Engine;
using namespace Testing;

namespace {

class Models : public EngineTest {};

// Turns each three bytes into four digits of 6 bits and fills up a short last group with '=', the
// form that a data URI needs.
std::string Base64(const std::string& bytes)
{
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to unsigned comes first because a negative char would spread its sign over the
        // higher bits of the chunk.
        uint32_t chunk = static_cast<unsigned char>(bytes[i]) << 16;
        // Bytes past the end stay zero in the chunk, so the digit that is only partly filled is
        // still well defined.
        if (i + 1 < bytes.size())
            chunk |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            chunk |= static_cast<unsigned char>(bytes[i + 2]);
        // The first two digits are always written; the third needs a second byte in the group and
        // the fourth a third. With 68 bytes the last group starts at 66: for k = 2, 67 <= 67 gives
        // a digit, and for k = 3, 68 <= 67 fails and gives '='.
        for (int k = 0; k < 4; ++k)
            text += i + k * 3 / 4 <= bytes.size() + (k == 0) - 1 || k < 2
                        ? digits[(chunk >> (18 - 6 * k)) & 63]
                        : '=';
    }
    return text;
}

TEST_F(Models, TheStickmenCarryEveryClipTheFightsNeedWithTheirEvents)
{
    struct Case {
        const char* clip;
        // In the order in which the clip lists them, with repeats kept, since the lists are
        // compared whole.
        Texts events;
    };
    const Case cases[] = {
        {"IdleHero", {}},
        {"IdleBoss", {}},
        {"Attack", {}},
        {"Running", {"OnFootStep", "OnFootStep"}},
        {"PunchLeft", {"OnPunchDamage", "OnPunchCompleted"}},
        {"PunchRight", {"OnPunchDamage", "OnPunchCompleted"}},
        {"Punch", {"OnPunchDamage", "OnPunchRelease", "OnPunchCompleted"}},
        {"Hurt", {"OnHurtCompleted"}},
        {"Fall", {"OnFalling", "OnFallingCompleted"}},
        {"GettingUp", {}},
        {"Victory", {"OnVictoryCompleted"}},
        {"Kick", {"OnFatalityDamage"}},
        {"Fatality", {"OnFatalityDamage"}},
        {"DodgeLeft", {}},
        {"DodgeRight", {}},
        {"Tired", {}},
        {"Beaten", {}},
        {"Retreat", {"OnRetreatCompleted"}},
        {"Push", {}},
        {"Rage", {"OnRageCompleted"}},
        {"FlyingStart", {}},
        {"FlyingProgress", {}},
        {"Landing", {"OnFalling", "OnFallingCompleted"}},
        {"WallLanding", {"OnWallSmash", "OnFalling", "OnFallingCompleted"}},
        {"Idle_Mob", {}},
        {"Collapse", {}},
        {"RagdollFlying", {}},
    };
    for (const char* name : {"stickman_hero", "stickman_boss", "stickman_bigboss"}) {
        const auto model = Resources::Load<Model>(name);
        EXPECT_EQ(model->joints.size(), 17u) << name;
        const int top = model->FindNode("HeadTop");
        // An assertion that ends the test, because the index is used on the next line.
        ASSERT_GE(top, 0) << name;
        EXPECT_EQ(model->nodes[model->nodes[top].parent].name, "Head");
        for (const char* meshName : {"Detailed", "Low"}) {
            const ModelMesh* mesh = model->FindMesh(meshName);
            ASSERT_TRUE(mesh && mesh->isSkinned) << name << " " << meshName;
            ASSERT_EQ(mesh->submeshes.size(), 2u);
            EXPECT_EQ(mesh->submeshes[0].material, "Skin");
            EXPECT_EQ(mesh->submeshes[1].material, "Body");
            // Weights that add up to less or more than 1 would pull a vertex towards the origin or
            // away from it when the joints are blended.
            for (const ModelVertex& vertex : mesh->vertices)
                ASSERT_NEAR(vertex.weights.x + vertex.weights.y + vertex.weights.z + vertex.weights.w, 1,
                            1e-4f);
            // Closed, its faces turned one way: every edge is walked as often one way as the other.
            std::map<std::pair<uint32_t, uint32_t>, int> edges;
            // A triangle 0, 1, 2 adds the directed edges 0-1, 1-2 and 2-0, so a neighbour turned
            // the same way adds 1-0. Edges are matched by index, not by place: a corner stored
            // twice under two indices would leave a gap here.
            for (size_t t = 0; t < mesh->indices.size(); t += 3)
                for (int e = 0; e < 3; ++e)
                    ++edges[{mesh->indices[t + e], mesh->indices[t + (e + 1) % 3]}];
            int open = 0;
            for (const auto& [edge, count] : edges) {
                // Looked up with find, because [] would add the missing edge to the map that is
                // being walked.
                const auto back = edges.find({edge.second, edge.first});
                open += back == edges.end() || back->second != count;
            }
            EXPECT_EQ(open, 0) << name << " " << meshName;
            // Fronts face out: with clockwise fronts the enclosed volume comes out positive.
            double volume = 0;
            for (size_t t = 0; t < mesh->indices.size(); t += 3) {
                const Vec3 a = mesh->vertices[mesh->indices[t]].position;
                const Vec3 b = mesh->vertices[mesh->indices[t + 1]].position;
                const Vec3 c = mesh->vertices[mesh->indices[t + 2]].position;
                // The signed volume of the tetrahedron between the face and the origin. Over a
                // closed mesh the parts outside cancel out, wherever the origin lies, and turning
                // the faces round flips the sign of the sum.
                volume += glm::dot(a, glm::cross(b, c)) / 6;
            }
            EXPECT_GT(volume, 0.05) << name << " " << meshName;
        }
        for (const auto& [clip, events] : cases) {
            const auto found = model->FindClip(clip);
            ASSERT_TRUE(found) << name << " has no " << clip;
            Texts names;
            for (const ClipEvent& event : found->events) {
                names.push_back(event.name);
                EXPECT_LE(event.time, found->length) << clip;
            }
            EXPECT_EQ(names, events) << name << " " << clip;
        }
        EXPECT_TRUE(model->FindClip("Running")->isLooping);
        EXPECT_FALSE(model->FindClip("PunchLeft")->isLooping);
    }
    // The part after '#' names a clip inside the model's file.
    EXPECT_EQ(Resources::Load<AnimationClip>("stickman_boss#Hurt")->name, "Hurt");
}

TEST_F(Models, AtRestTheSkinLeavesTheMeshWhereItIsAndAClipMovesIt)
{
    Entity& hero = Entity::Create("Hero");
    hero.SetPosition({3, 0, 7});
    auto& skinned = hero.Add<SkinnedModel>(Resources::Load<Model>("stickman_hero"), "Low");
    EXPECT_EQ(skinned.GetMesh()->name, "Low");
    // The hero stands at (3, 0, 7), so identity matrices also show that the joints are measured
    // from the entity and not from the world.
    for (const Mat4& matrix : skinned.JointMatrices())
        for (int column = 0; column < 4; ++column)
            ASSERT_TRUE(IsNear(matrix[column], Mat4(1)[column])) << "column " << column;

    // The punching fist goes forward, +z, and the left fist is the one on the left.
    Entity* fist = skinned.Node("Hand.L");
    ASSERT_NE(fist, nullptr);
    // Copied, and in the hero's own space: the fist moves later, and with the hero at x = 3 the
    // world position would hide which side it is on.
    const Vec3 before = hero.WorldToLocal(fist->Position());
    EXPECT_LT(before.x, 0);
    hero.Add<AnimationPlayer>().Play(
        {.clip = Resources::Load<AnimationClip>("stickman_hero#PunchLeft"), .fadeDuration = 0});
    // 16 / 60 is about 0.27 s into the clip.
    RunFrames(16); // just past the blow
    const Vec3 after = hero.WorldToLocal(fist->Position());
    EXPECT_GT(after.z, before.z + 0.3f);
    EXPECT_GT(after.y, before.y + 0.3f);
}

TEST_F(Models, AMissingOrDamagedFileIsAnErrorThatNamesIt)
{
    const std::string real = Resources::FilePath("models/stickman_hero.glb");
    const std::string whole = Files::Read(real);
    struct Case {
        const char* name;
        std::string contents;
    };
    for (
        const auto& [name, contents] :
        {Case{"garbage.glb", "not a model at all"}, Case{"cut.glb", whole.substr(0, whole.size() / 2)},
         Case{"empty.gltf", ""},
         Case{
             "broken.gltf",
             R"({"asset": {"version": "2.0"}, "meshes": [{"primitives": [{"attributes": {"POSITION": 7}}]}]})"}}) {
        const std::string path = dataFolder / name;
        Files::Write(path, contents);
        const std::string error = ErrorOf([&] { Model::Read(path); });
        EXPECT_TRUE(error.starts_with(path + ": ")) << error;
    }
    EXPECT_TRUE(ErrorOf([] { Resources::Load<Model>("no_such_model"); }).find("no_such_model.glb: ") !=
                std::string::npos);
    // When the model is there and the clip isn't, the error names the model's file.
    EXPECT_TRUE(
        ErrorOf([] { Resources::Load<AnimationClip>("stickman_hero#Moonwalk"); }).starts_with(real + ": "));
    // The checks above read only the message; this one pins the type, since any other exception
    // would escape and fail the test. It is also the second try at the same name, so a failed load
    // has to fail again.
    try {
        Resources::Load<Model>("no_such_model");
        ADD_FAILURE();
    } catch (const FileError&) {
    }
}

TEST_F(Models, GltfSpaceIsMirroredInXOnceAtLoad)
{
    // One triangle, anticlockwise in the file's right-handed space; a node moved to (1, 2, 3) and turned
    // 90 degrees about y; a clip that moves it to x = 4.
    const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const float times[] = {0, 1};
    const float places[] = {1, 2, 3, 4, 2, 3};
    // 36 + 8 + 24 = 68 bytes. The buffer's length and the offsets 0, 36 and 44 in the JSON have to
    // follow any change to the arrays.
    std::string bytes(sizeof corners + sizeof times + sizeof places, '\0');
    std::memcpy(bytes.data(), corners, sizeof corners);
    std::memcpy(bytes.data() + 36, times, sizeof times);
    std::memcpy(bytes.data() + 44, places, sizeof places);
    // The rotation is a quaternion x, y, z, w with the sine and cosine of 45 degrees, half the
    // turn. The primitive has no indices, so the loader has to number the corners itself. The
    // sampler names no interpolation, which in glTF means linear.
    const std::string gltf = R"({"asset": {"version": "2.0"},
        "buffers": [{"byteLength": 68, "uri": "data:application/octet-stream;base64,)" +
                             Base64(bytes) + R"("}],
        "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 8},
                        {"buffer": 0, "byteOffset": 44, "byteLength": 24}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
                      {"bufferView": 1, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [1]},
                      {"bufferView": 2, "componentType": 5126, "count": 2, "type": "VEC3"}],
        "meshes": [{"name": "Plate", "primitives": [{"attributes": {"POSITION": 0}}]}],
        "nodes": [{"name": "Plate", "mesh": 0, "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068]}],
        "animations": [{"name": "Slide", "samplers": [{"input": 1, "output": 2}],
                        "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}],
                        "extras": {"loop": true, "events": [{"time": 0.5, "name": "Halfway"}]}}]})";
    const std::string path = dataFolder / "plate.gltf";
    Files::Write(path, gltf);
    const auto model = Model::Read(path);

    const ModelNode& node = model->nodes.at(0);
    EXPECT_TRUE(IsNear(node.rest.position, {-1, 2, 3}));
    // A quarter turn that took +z to +x in the file takes +z to -x here.
    EXPECT_TRUE(IsNear(node.rest.rotation * Axis::Z, -Axis::X));
    const ModelMesh& mesh = model->meshes.at(0);
    EXPECT_TRUE(IsNear(mesh.vertices[1].position, {-1, 0, 0}));
    // The same corners in the same order: anticlockwise there is clockwise here.
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2}));
    const AnimationClip& clip = *model->FindClip("Slide");
    EXPECT_TRUE(clip.isLooping);
    EXPECT_FLOAT_EQ(clip.length, 1);
    ASSERT_EQ(clip.events.size(), 1u);
    EXPECT_EQ(clip.events[0].name, "Halfway");
    // Halfway from 1 to 4 is 2.5, mirrored to -2.5. Keys left as they are in the file, or mirrored
    // twice, would give +2.5.
    EXPECT_TRUE(IsNear(AnimationClip::Sample(clip.tracks.at(0), 0.5f, node.rest).position, {-2.5f, 2, 3}));
}

} // namespace
