/*
 * Turns a build with its meshes and clips into one glTF model in memory and saves it as a binary
 * file. Packer appends each array to a single buffer and returns the accessor number that the rest
 * of the model refers to. Positions, normals, matrices and turns are all mirrored in x on the way
 * out, because glTF is right-handed and the engine is not. Joints are added first, so a joint's
 * number is also its node number; children, skin and animation channels depend on that order.
 */
#include "engine/core/files.h"
#include "stickman.h"

#include <tiny_gltf.h>

#include <cstring>

namespace Stickman {
namespace {

/// Adds the bytes to the one buffer and an accessor over them.
class Packer {
public:
    // Keeps a reference, so the model must outlive the packer. All data goes to buffer 0, which is
    // made here if the model has none.
    explicit Packer(tinygltf::Model& model) : _model(model)
    {
        if (_model.buffers.empty())
            _model.buffers.emplace_back();
    }

    // Returns the new accessor's number. Callers pass flat lists of components and name the
    // element type separately; a target of 0 marks data that is neither vertices nor indices. The
    // bounds are needed for positions and key times, where glTF demands them.
    template <class T>
    int Add(const std::vector<T>& values, int componentType, int type, int target,
            std::vector<double> min = {}, std::vector<double> max = {}, bool isNormalized = false)
    {
        auto& data = _model.buffers[0].data;
        // glTF wants data aligned to its component size, and four bytes suit the floats and 32-bit
        // indices used here. A buffer of 10 bytes is padded to 12 before the offset is taken.
        while (data.size() % 4)
            data.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        view.target = target;
        data.resize(data.size() + view.byteLength);
        std::memcpy(data.data() + view.byteOffset, values.data(), view.byteLength);
        _model.bufferViews.push_back(view);

        tinygltf::Accessor accessor;
        accessor.bufferView = static_cast<int>(_model.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.normalized = isNormalized;
        // Counts whole elements, not vector entries: 300 floats stored as VEC3 are 1200 / (4 * 3)
        // = 100.
        accessor.count =
            values.size() * sizeof(T) /
            (tinygltf::GetComponentSizeInBytes(componentType) * tinygltf::GetNumComponentsInType(type));
        accessor.minValues = std::move(min);
        accessor.maxValues = std::move(max);
        _model.accessors.push_back(accessor);
        return static_cast<int>(_model.accessors.size()) - 1;
    }

private:
    tinygltf::Model& _model;
};

std::vector<double> Vec(Vec3 v)
{
    return {v.x, v.y, v.z};
}

} // namespace

void WriteModel(const std::string& path, const Build& build, const std::vector<Engine::ModelMesh>& meshes,
                const std::vector<Engine::AnimationClip>& clips)
{
    using Engine::MirrorX;
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "tools/stickman";
    Packer pack(model);

    // The order matters: primitives below refer to Skin as 0 and Body as 1.
    for (const char* name : {"Skin", "Body"}) {
        tinygltf::Material material;
        material.name = name;
        material.pbrMetallicRoughness.baseColorFactor = {0.0, 0.75, 0.1, 1.0};
        material.pbrMetallicRoughness.metallicFactor = 0;
        material.pbrMetallicRoughness.roughnessFactor = 0.6;
        model.materials.push_back(material);
    }

    // The joints: their offsets from their parents; nothing is turned at rest.
    tinygltf::Skin skin;
    skin.name = "Stickman";
    std::vector<float> inverseBind;
    for (int j = 0; j < JointCount; ++j) {
        tinygltf::Node node;
        node.name = Joints[j].name;
        const int parent = Joints[j].parent;
        // The build holds joints in model space, while glTF nodes are placed relative to their
        // parents. A joint at height 1.2 under a parent at 1.0 gets 0.2; the root keeps its full
        // position.
        const Vec3 offset = build.joints[j] - (parent >= 0 ? build.joints[parent] : Vec3(0));
        node.translation = Vec(MirrorX(offset));
        // The joint table knows only parents, so the children are found by scanning it.
        for (int c = 0; c < JointCount; ++c)
            if (Joints[c].parent == j)
                node.children.push_back(c);
        model.nodes.push_back(node);
        skin.joints.push_back(j);
        Engine::Mat4 matrix(1);
        // With no turns at rest, a joint's bind matrix is a pure shift, and its inverse is the
        // same shift negated. It sits in the fourth column; glm and glTF both store columns first,
        // so the 16 floats are copied as they lie.
        matrix[3] = Engine::Vec4(-build.joints[j], 1);
        matrix = MirrorX(matrix);
        inverseBind.insert(inverseBind.end(), &matrix[0][0], &matrix[0][0] + 16);
    }
    skin.skeleton = Pelvis;
    skin.inverseBindMatrices = pack.Add(inverseBind, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, 0);
    model.skins.push_back(skin);

    tinygltf::Scene scene;
    scene.nodes.push_back(Pelvis);
    tinygltf::Node top;
    top.name = "HeadTop";
    top.translation = Vec(MirrorX(build.headTop - build.joints[Head]));
    // The number is taken before the node is pushed, so it is the place the node will get: 17,
    // just after the joints. The node is left out of the skin's joints, so it follows the head but
    // moves no vertices.
    model.nodes[Head].children.push_back(static_cast<int>(model.nodes.size()));
    model.nodes.push_back(top);
    for (const Engine::ModelMesh& mesh : meshes) {
        std::vector<float> positions, normals, weights;
        std::vector<uint8_t> joints;
        // Starts inside out so that the first vertex sets both ends. The bounds are gathered from
        // mirrored positions, as they must describe the values stored.
        Vec3 low(1e9f), high(-1e9f);
        for (const Engine::ModelVertex& vertex : mesh.vertices) {
            const Vec3 p = MirrorX(vertex.position);
            const Vec3 n = MirrorX(vertex.normal);
            positions.insert(positions.end(), {p.x, p.y, p.z});
            normals.insert(normals.end(), {n.x, n.y, n.z});
            low = glm::min(low, p);
            high = glm::max(high, p);
            for (int k = 0; k < 4; ++k) {
                // Joint numbers can be written unchanged because the skin lists its joints in the
                // same order; with 17 of them a byte is ample.
                joints.push_back(vertex.joints[k]);
                weights.push_back(vertex.weights[k]);
            }
        }
        tinygltf::Mesh to;
        to.name = mesh.name;
        const int position = pack.Add(positions, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3,
                                      TINYGLTF_TARGET_ARRAY_BUFFER, Vec(low), Vec(high));
        const int normal = pack.Add(normals, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3,
                                    TINYGLTF_TARGET_ARRAY_BUFFER);
        const int joint = pack.Add(joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4,
                                   TINYGLTF_TARGET_ARRAY_BUFFER);
        const int weight = pack.Add(weights, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4,
                                    TINYGLTF_TARGET_ARRAY_BUFFER);
        for (const Engine::Submesh& part : mesh.submeshes) {
            // The submeshes share the mesh's vertex accessors and differ only in indices and
            // material. Indices therefore keep counting from the mesh's first vertex and need no
            // shift.
            tinygltf::Primitive primitive;
            primitive.mode = TINYGLTF_MODE_TRIANGLES;
            primitive.attributes = {
                {"POSITION", position}, {"NORMAL", normal}, {"JOINTS_0", joint}, {"WEIGHTS_0", weight}};
            // Mirroring turns our clockwise fronts into glTF's anticlockwise ones, so the order stands.
            const std::vector<uint32_t> indices(mesh.indices.begin() + part.firstIndex,
                                                mesh.indices.begin() + part.firstIndex + part.indexCount);
            primitive.indices = pack.Add(indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR,
                                         TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
            primitive.material = part.material == "Skin" ? 0 : 1;
            to.primitives.push_back(primitive);
        }
        model.meshes.push_back(to);
        // Each mesh gets its own node at the top of the scene, beside the skeleton, and all of
        // them share the one skin.
        tinygltf::Node node;
        node.name = mesh.name;
        node.mesh = static_cast<int>(model.meshes.size()) - 1;
        node.skin = 0;
        model.nodes.push_back(node);
        scene.nodes.push_back(static_cast<int>(model.nodes.size()) - 1);
    }
    model.scenes.push_back(scene);
    model.defaultScene = 0;

    for (const Engine::AnimationClip& clip : clips) {
        tinygltf::Animation animation;
        animation.name = clip.name;
        for (const Engine::ClipTrack& track : clip.tracks) {
            // Looks the joint up by name; the number found serves directly as the channel's target
            // node.
            int target = 0;
            while (target < JointCount && track.target != Joints[target].name)
                ++target;
            // Adds one sampler and the channel that uses it. The times must not be empty and must
            // ascend, since the first and last are given as their bounds. Here path is the
            // animated property, not the file.
            const auto channel = [&](const std::vector<float>& times, std::vector<float> values, int type,
                                     const char* path) {
                tinygltf::AnimationSampler sampler;
                sampler.input = pack.Add(times, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR, 0,
                                         {times.front()}, {times.back()});
                sampler.output = pack.Add(values, TINYGLTF_COMPONENT_TYPE_FLOAT, type, 0);
                sampler.interpolation = "LINEAR";
                animation.samplers.push_back(sampler);
                tinygltf::AnimationChannel to;
                to.sampler = static_cast<int>(animation.samplers.size()) - 1;
                to.target_node = target;
                to.target_path = path;
                animation.channels.push_back(to);
            };
            // Turns and positions have separate key times, so a track can yield two channels, one,
            // or none when it has no keys.
            if (!track.rotations.empty()) {
                std::vector<float> values;
                for (const Quat& q : track.rotations) {
                    const Quat m = MirrorX(q);
                    // glTF stores quaternions with w last, so the components are written out by
                    // name.
                    values.insert(values.end(), {m.x, m.y, m.z, m.w});
                }
                channel(track.rotationTimes, values, TINYGLTF_TYPE_VEC4, "rotation");
            }
            if (!track.positions.empty()) {
                std::vector<float> values;
                for (const Vec3& p : track.positions) {
                    // Keys are local to the parent; the pelvis has none, so its keys are its place.
                    const Vec3 m = MirrorX(p);
                    values.insert(values.end(), {m.x, m.y, m.z});
                }
                channel(track.positionTimes, values, TINYGLTF_TYPE_VEC3, "translation");
            }
        }
        // glTF animations have no field for looping or events, so both travel in the extras. A
        // clip without events still gets an empty list.
        tinygltf::Value::Array events;
        for (const Engine::ClipEvent& event : clip.events)
            events.emplace_back(
                tinygltf::Value::Object{{"time", tinygltf::Value(static_cast<double>(event.time))},
                                        {"name", tinygltf::Value(event.name)}});
        animation.extras = tinygltf::Value(tinygltf::Value::Object{{"loop", tinygltf::Value(clip.isLooping)},
                                                                   {"events", tinygltf::Value(events)}});
        model.animations.push_back(animation);
    }

    Engine::Files::MakeFolderOf(path);
    tinygltf::TinyGLTF writer;
    // The flags embed images and buffers, leave out pretty printing and choose the binary form, so
    // the file needs no companions beside it.
    if (!writer.WriteGltfSceneToFile(&model, path, true, true, false, true))
        throw Engine::FileError(path, "could not be written");
}

} // namespace Stickman
