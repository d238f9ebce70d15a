/*
 * Turns a glTF file into a Model in the engine's left-handed space. A GltfReader parses the file
 * into _file and then runs four passes whose order matters: nodes first, since they fill
 * _nodeOrder, through which the skin and the clips translate node numbers, and the skin before the
 * meshes, which check joint numbers against it. Buffer data is read through Floats and Integers,
 * which let AccessorAt check the bounds before they copy. Places and directions go through MirrorX
 * on the way. Fail throws out of the pass that finds a problem, so no half-read model gets out.
 */
#include "engine/model/model.h"

#include "engine/core/files.h"
#include "engine/storage/resources.h"

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>

namespace Engine {
namespace {

/// Reads a glTF file into engine terms. Every problem throws FileError with the file's path.
class GltfReader {
public:
    explicit GltfReader(const std::string& path) : _path(path) {}

    std::shared_ptr<Model> Read();

private:
    [[noreturn]] void Fail(const std::string& problem) const { throw FileError(_path, problem); }

    /// An accessor's elements as floats, `width` to an element, normalised integers scaled to 0..1.
    std::vector<float> Floats(int accessorIndex, int width) const;
    std::vector<uint32_t> Integers(int accessorIndex) const;
    const tinygltf::Accessor& AccessorAt(int index, int width) const;
    // Indexes the view and the buffer without a check, so the accessor must have come from
    // AccessorAt. stride is an output: the bytes from one element to the next.
    const unsigned char* ElementAt(const tinygltf::Accessor& accessor, size_t element, size_t& stride) const;

    void ReadNodes(Model& model);
    void ReadSkin(Model& model);
    void ReadMeshes(Model& model);
    void ReadClips(Model& model);

    std::string _path;
    tinygltf::Model _file;
    /// Node of the file to node of the model.
    std::vector<int> _nodeOrder;
};

size_t ComponentSize(int type)
{
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
    case TINYGLTF_COMPONENT_TYPE_INT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
    default: return 0;
    }
}

float ComponentValue(const unsigned char* at, int type, bool isNormalized)
{
    // The argument only picks the type. Copying the bytes avoids reading through a pointer that
    // may not be aligned for it.
    const auto read = [at]<class T>(T) {
        T value;
        std::memcpy(&value, at, sizeof value);
        return value;
    };
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return read(float{});
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return isNormalized ? read(uint8_t{}) / 255.0f : read(uint8_t{});
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return isNormalized ? read(uint16_t{}) / 65535.0f : read(uint16_t{});
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return isNormalized ? std::max(read(int8_t{}) / 127.0f, -1.0f) : read(int8_t{});
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return isNormalized ? std::max(read(int16_t{}) / 32767.0f, -1.0f) : read(int16_t{});
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return static_cast<float>(read(uint32_t{}));
    default: return 0;
    }
}

std::shared_ptr<Model> GltfReader::Read()
{
    if (!Files::Exists(_path))
        Fail("there is no such file");
    tinygltf::TinyGLTF loader;
    // Pictures are the renderer's business; a model here needs none.
    loader.SetImageLoader([](tinygltf::Image*, const int, std::string*, std::string*, int, int,
                             const unsigned char*, int, void*) { return true; },
                          nullptr);
    std::string error;
    std::string warning;
    // The ending alone decides how the file is parsed: anything but a lower-case .glb is read as
    // text.
    const bool isBinary = _path.ends_with(".glb");
    const bool isRead = isBinary ? loader.LoadBinaryFromFile(&_file, &error, &warning, _path)
                                 : loader.LoadASCIIFromFile(&_file, &error, &warning, _path);
    if (!isRead)
        Fail(error.empty() ? "it is not a glTF model" : error);

    auto model = std::make_shared<Model>();
    model->path = _path;
    ReadNodes(*model);
    ReadSkin(*model);
    ReadMeshes(*model);
    ReadClips(*model);
    return model;
}

// Follows the accessor to its view and its buffer and checks each index before using it, then that
// the last element ends inside both. Floats and Integers call this before touching a byte, which
// is what lets ElementAt go without checks.
const tinygltf::Accessor& GltfReader::AccessorAt(int index, int width) const
{
    if (index < 0 || static_cast<size_t>(index) >= _file.accessors.size())
        Fail(fmt::format("accessor {} does not exist", index));
    const tinygltf::Accessor& accessor = _file.accessors[index];
    if (tinygltf::GetNumComponentsInType(accessor.type) != width)
        Fail(fmt::format("accessor {} has {} values to an element, not {}", index,
                         tinygltf::GetNumComponentsInType(accessor.type), width));
    if (accessor.sparse.isSparse)
        Fail(fmt::format("accessor {} is sparse, which this reader does not take", index));
    if (accessor.bufferView < 0 || static_cast<size_t>(accessor.bufferView) >= _file.bufferViews.size())
        Fail(fmt::format("accessor {} has no buffer view", index));
    const tinygltf::BufferView& view = _file.bufferViews[accessor.bufferView];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= _file.buffers.size())
        Fail(fmt::format("buffer view {} has no buffer", accessor.bufferView));
    const size_t elementSize = ComponentSize(accessor.componentType) * width;
    if (elementSize == 0)
        Fail(fmt::format("accessor {} has an unknown component type", index));
    const size_t stride = view.byteStride ? view.byteStride : elementSize;
    // The last element needs its own bytes but not a full stride: ten positions of 12 bytes at a
    // stride of 32 end at 32 * 9 + 12 = 300. An empty accessor ends at 0, which also keeps count -
    // 1 from wrapping round.
    const size_t end =
        accessor.count == 0 ? 0 : accessor.byteOffset + stride * (accessor.count - 1) + elementSize;
    if (view.byteOffset + view.byteLength > _file.buffers[view.buffer].data.size() || end > view.byteLength)
        Fail(fmt::format("accessor {} reaches beyond its buffer", index));
    return accessor;
}

const unsigned char* GltfReader::ElementAt(const tinygltf::Accessor& accessor, size_t element,
                                           size_t& stride) const
{
    const tinygltf::BufferView& view = _file.bufferViews[accessor.bufferView];
    const size_t elementSize =
        ComponentSize(accessor.componentType) * tinygltf::GetNumComponentsInType(accessor.type);
    stride = view.byteStride ? view.byteStride : elementSize;
    return _file.buffers[view.buffer].data.data() + view.byteOffset + accessor.byteOffset + stride * element;
}

// Gives one flat list in which component k of element i is at i * width + k, with any gaps between
// elements left out. Callers compare its size with the count they expect.
std::vector<float> GltfReader::Floats(int accessorIndex, int width) const
{
    const tinygltf::Accessor& accessor = AccessorAt(accessorIndex, width);
    const size_t size = ComponentSize(accessor.componentType);
    std::vector<float> values;
    values.reserve(accessor.count * width);
    for (size_t i = 0; i < accessor.count; ++i) {
        size_t stride = 0;
        const unsigned char* at = ElementAt(accessor, i, stride);
        for (int k = 0; k < width; ++k)
            values.push_back(ComponentValue(at + k * size, accessor.componentType, accessor.normalized));
    }
    return values;
}

// Indices do not go through Floats, because a float holds whole numbers exactly only up to
// 16777216. Only the three unsigned types are taken.
std::vector<uint32_t> GltfReader::Integers(int accessorIndex) const
{
    const tinygltf::Accessor& accessor = AccessorAt(accessorIndex, 1);
    std::vector<uint32_t> values;
    values.reserve(accessor.count);
    for (size_t i = 0; i < accessor.count; ++i) {
        size_t stride = 0;
        const unsigned char* at = ElementAt(accessor, i, stride);
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: values.push_back(*at); break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t value;
            std::memcpy(&value, at, 2);
            values.push_back(value);
            break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            uint32_t value;
            std::memcpy(&value, at, 4);
            values.push_back(value);
            break;
        }
        default: Fail(fmt::format("accessor {} does not hold whole numbers", accessorIndex));
        }
    }
    return values;
}

// Works in two steps: it notes each node's parent from the lists of children, then places every
// node after its parent. With that order a single pass over model.nodes can work out each parent
// before its children.
void GltfReader::ReadNodes(Model& model)
{
    const size_t count = _file.nodes.size();
    std::vector<int> parents(count, -1);
    for (size_t i = 0; i < count; ++i)
        for (const int child : _file.nodes[i].children) {
            // A child that already has a parent is refused, so each node has one chain of parents
            // for place to climb.
            if (child < 0 || static_cast<size_t>(child) >= count || parents[child] != -1)
                Fail(fmt::format("node {} has a bad child {}", i, child));
            parents[child] = static_cast<int>(i);
        }

    // Parents before children, in the file's order otherwise.
    _nodeOrder.assign(count, -1);
    // Climbs to the parent first and adds the node on the way back, so a child listed before its
    // parent still lands after it.
    std::function<void(size_t, int)> place = [&](size_t node, int depth) {
        if (_nodeOrder[node] != -1)
            return;
        // A chain of count nodes reaches depth count - 1 at most, so going beyond count means that
        // it came round to a node again.
        if (depth > static_cast<int>(count))
            Fail("the nodes form a loop");
        if (parents[node] != -1)
            place(parents[node], depth + 1);
        const tinygltf::Node& from = _file.nodes[node];
        ModelNode to;
        // Clips find their nodes by name, so one without a name gets its number in the file, such
        // as Node2 for the third.
        to.name = from.name.empty() ? fmt::format("Node{}", node) : from.name;
        to.parent = parents[node] == -1 ? -1 : _nodeOrder[parents[node]];
        // Needs no translation, because ReadMeshes keeps the meshes in the file's order, one for
        // one.
        to.mesh = from.mesh;
        // The sixteen numbers run column by column, so 12 to 14 are the position. Mirroring comes
        // before the matrix is taken apart; the column lengths then give the scale, and the
        // columns divided by them the rotation.
        if (from.matrix.size() == 16) {
            Mat4 matrix;
            for (int k = 0; k < 16; ++k)
                matrix[k / 4][k % 4] = static_cast<float>(from.matrix[k]);
            matrix = MirrorX(matrix);
            to.rest.position = matrix[3];
            to.rest.scale = {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])),
                             glm::length(Vec3(matrix[2]))};
            const glm::mat3 turn(Vec3(matrix[0]) / to.rest.scale.x, Vec3(matrix[1]) / to.rest.scale.y,
                                 Vec3(matrix[2]) / to.rest.scale.z);
            to.rest.rotation = glm::quat_cast(turn);
        }
        if (from.translation.size() == 3)
            to.rest.position = MirrorX(Vec3(from.translation[0], from.translation[1], from.translation[2]));
        // glTF keeps a quaternion as x, y, z, w, while Quat takes w first.
        if (from.rotation.size() == 4)
            to.rest.rotation =
                MirrorX(Quat(static_cast<float>(from.rotation[3]), static_cast<float>(from.rotation[0]),
                             static_cast<float>(from.rotation[1]), static_cast<float>(from.rotation[2])));
        // A size along an axis has no side, so scale is not mirrored.
        if (from.scale.size() == 3)
            to.rest.scale = Vec3(from.scale[0], from.scale[1], from.scale[2]);
        if (to.mesh >= static_cast<int>(_file.meshes.size()))
            Fail(fmt::format("node {} names mesh {}, which does not exist", node, to.mesh));
        _nodeOrder[node] = static_cast<int>(model.nodes.size());
        model.nodes.push_back(std::move(to));
    };
    for (size_t i = 0; i < count; ++i)
        place(i, 0);
}

// Keeps the joints in the skin's order, because a vertex names a joint by its place in that list;
// only the entries are translated to nodes of the model.
void GltfReader::ReadSkin(Model& model)
{
    if (_file.skins.empty())
        return;
    if (_file.skins.size() > 1)
        Fail("it has more than one skin");
    const tinygltf::Skin& skin = _file.skins.front();
    for (const int joint : skin.joints) {
        if (joint < 0 || static_cast<size_t>(joint) >= _nodeOrder.size())
            Fail(fmt::format("the skin names node {}, which does not exist", joint));
        model.joints.push_back(_nodeOrder[joint]);
    }
    // A vertex stores its joints in eight bits, which count from 0 to 255.
    if (model.joints.size() > 256)
        Fail("the skin has more than 256 joints");
    model.inverseBindMatrices.assign(model.joints.size(), Mat4(1));
    if (skin.inverseBindMatrices >= 0) {
        const std::vector<float> values = Floats(skin.inverseBindMatrices, 16);
        if (values.size() != 16 * model.joints.size())
            Fail("the skin has a matrix for each joint");
        for (size_t j = 0; j < model.joints.size(); ++j) {
            Mat4 matrix;
            // Both sides hold the matrix column by column, so its sixteen floats can be copied as
            // they are.
            std::memcpy(&matrix[0][0], &values[16 * j], sizeof matrix);
            model.inverseBindMatrices[j] = MirrorX(matrix);
        }
    }
}

// Each mesh of the file becomes one ModelMesh with a single list of vertices and one of indices;
// each primitive adds a Submesh that covers its own run of indices.
void GltfReader::ReadMeshes(Model& model)
{
    for (size_t m = 0; m < _file.meshes.size(); ++m) {
        const tinygltf::Mesh& from = _file.meshes[m];
        ModelMesh mesh;
        mesh.name = from.name.empty() ? fmt::format("Mesh{}", m) : from.name;
        // Maps a primitive's attributes to its first vertex and its number of vertices. It is kept
        // for one mesh, since those positions count within that mesh's list.
        std::map<std::map<std::string, int>, std::pair<uint32_t, size_t>> sharedCorners;
        for (const tinygltf::Primitive& primitive : from.primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
                Fail(fmt::format("mesh \"{}\" has a part that is not triangles", mesh.name));
            const auto attribute = [&](const char* name) {
                const auto found = primitive.attributes.find(name);
                return found == primitive.attributes.end() ? -1 : found->second;
            };
            // Parts that share their corners, as parts of one surface in different materials do, share
            // them here too.
            uint32_t first = 0;
            size_t count = 0;
            if (const auto seen = sharedCorners.find(primitive.attributes); seen != sharedCorners.end()) {
                std::tie(first, count) = seen->second;
            } else {
                if (attribute("POSITION") < 0)
                    Fail(fmt::format("mesh \"{}\" has a part without positions", mesh.name));
                const std::vector<float> positions = Floats(attribute("POSITION"), 3);
                count = positions.size() / 3;
                // An attribute that is absent gives an empty list, which the loop below takes as a
                // sign to keep the vertex's default; one that is present must cover every corner.
                const auto optional = [&](const char* name, int width) {
                    std::vector<float> values;
                    if (attribute(name) >= 0 &&
                        (values = Floats(attribute(name), width)).size() != count * width)
                        Fail(fmt::format("mesh \"{}\" has {} for a different number of corners", mesh.name,
                                         name));
                    return values;
                };
                const std::vector<float> normals = optional("NORMAL", 3);
                const std::vector<float> uvs = optional("TEXCOORD_0", 2);
                const std::vector<float> joints = optional("JOINTS_0", 4);
                const std::vector<float> weights = optional("WEIGHTS_0", 4);
                std::vector<float> colors;
                int colorWidth = 4;
                if (const int colorAccessor = attribute("COLOR_0"); colorAccessor >= 0) {
                    const int index = colorAccessor;
                    // COLOR_0 may hold three or four numbers. The accessor is looked at before
                    // AccessorAt has checked it, hence the test of its index; a bad one goes on to
                    // Floats and fails there.
                    if (index < static_cast<int>(_file.accessors.size()) &&
                        tinygltf::GetNumComponentsInType(_file.accessors[index].type) == 3)
                        colorWidth = 3;
                    colors = optional("COLOR_0", colorWidth);
                }
                // Joints or weights alone are ignored; a vertex needs both to follow the skin.
                const bool isSkinned = !joints.empty() && !weights.empty();
                if (isSkinned && model.joints.empty())
                    Fail(fmt::format("mesh \"{}\" has joint weights but the model has no skin", mesh.name));
                mesh.isSkinned = mesh.isSkinned || isSkinned;

                first = static_cast<uint32_t>(mesh.vertices.size());
                for (size_t i = 0; i < count; ++i) {
                    ModelVertex vertex;
                    vertex.position =
                        MirrorX(Vec3(positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]));
                    if (!normals.empty())
                        vertex.normal = MirrorX(Vec3(normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]));
                    if (!uvs.empty())
                        vertex.uv = {uvs[2 * i], uvs[2 * i + 1]};
                    for (int k = 0; k < colorWidth && !colors.empty(); ++k)
                        vertex.color[k] = colors[colorWidth * i + k];
                    if (isSkinned) {
                        float total = 0;
                        for (int k = 0; k < 4; ++k) {
                            const float joint = joints[4 * i + k];
                            // Tested as a float, because a value beyond a byte must not reach the
                            // cast below.
                            if (joint < 0 || joint >= static_cast<float>(model.joints.size()))
                                Fail(fmt::format("mesh \"{}\" names joint {}, beyond the skin", mesh.name,
                                                 joint));
                            vertex.joints[k] = static_cast<uint8_t>(joint);
                            vertex.weights[k] = std::max(weights[4 * i + k], 0.0f);
                            total += vertex.weights[k];
                        }
                        // The weights are scaled to a sum of 1: 2, 1, 1, 0 become 0.5, 0.25, 0.25,
                        // 0. When all are zero the first joint named takes the whole vertex, which
                        // avoids dividing by zero.
                        vertex.weights = total > 0 ? vertex.weights / total : Vec4(1, 0, 0, 0);
                    }
                    mesh.vertices.push_back(vertex);
                }
                sharedCorners.emplace(primitive.attributes, std::pair(first, count));
            }

            Submesh part{static_cast<uint32_t>(mesh.indices.size()), 0, ""};
            if (primitive.material >= 0 && static_cast<size_t>(primitive.material) < _file.materials.size())
                part.material = _file.materials[primitive.material].name;
            // A primitive's indices count from its own first corner, so with first at 100 an index
            // of 3 becomes 103. Testing against count keeps a part from reaching into the vertices
            // of another.
            if (primitive.indices >= 0) {
                for (const uint32_t index : Integers(primitive.indices)) {
                    if (index >= count)
                        Fail(fmt::format("mesh \"{}\" has an index beyond its corners", mesh.name));
                    mesh.indices.push_back(first + index);
                }
            } else {
                for (uint32_t i = 0; i < count; ++i)
                    mesh.indices.push_back(first + i);
            }
            part.indexCount = static_cast<uint32_t>(mesh.indices.size()) - part.firstIndex;
            if (part.indexCount % 3 != 0)
                Fail(fmt::format("mesh \"{}\" has a triangle with fewer than three corners", mesh.name));
            mesh.submeshes.push_back(std::move(part));
        }
        model.meshes.push_back(std::move(mesh));
    }
}

void GltfReader::ReadClips(Model& model)
{
    for (size_t a = 0; a < _file.animations.size(); ++a) {
        const tinygltf::Animation& from = _file.animations[a];
        auto clip = std::make_shared<AnimationClip>();
        clip->name = from.name.empty() ? fmt::format("Clip{}", a) : from.name;
        for (const tinygltf::AnimationChannel& channel : from.channels) {
            if (channel.target_node < 0 || static_cast<size_t>(channel.target_node) >= _nodeOrder.size())
                Fail(fmt::format("clip \"{}\" moves a node that does not exist", clip->name));
            if (channel.sampler < 0 || static_cast<size_t>(channel.sampler) >= from.samplers.size())
                Fail(fmt::format("clip \"{}\" has a channel without keys", clip->name));
            const tinygltf::AnimationSampler& sampler = from.samplers[channel.sampler];
            const std::string& target = model.nodes[_nodeOrder[channel.target_node]].name;
            auto track = std::find_if(clip->tracks.begin(), clip->tracks.end(),
                                      [&](const ClipTrack& t) { return t.target == target; });
            if (track == clip->tracks.end())
                track = clip->tracks.insert(clip->tracks.end(), ClipTrack{.target = target});
            track->isStepped = sampler.interpolation == "STEP";

            const std::vector<float> times = Floats(sampler.input, 1);
            // AnimationClip looks keys up with a binary search, which needs rising times; equal
            // ones pass.
            if (!std::is_sorted(times.begin(), times.end()) || (!times.empty() && times.front() < 0))
                Fail(fmt::format("clip \"{}\" has keys out of order", clip->name));
            const bool isRotation = channel.target_path == "rotation";
            const int width = isRotation ? 4 : 3;
            std::vector<float> values = Floats(sampler.output, width);
            // A cubic spline stores an in-tangent, the value and an out-tangent for each key; the
            // values alone, blended in straight lines, are close enough for the clips we make.
            const size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
            if (values.size() != times.size() * width * perKey)
                Fail(fmt::format("clip \"{}\" has a different number of keys and values", clip->name));
            // For a cubic spline perKey / 2 = 1 skips the in-tangent: key 2 of a rotation starts
            // at (2 * 3 + 1) * 4 = 28. Otherwise perKey / 2 is 0 and the key is its own place.
            const auto value = [&](size_t key, int k) {
                return values[(key * perKey + perKey / 2) * width + k];
            };
            for (size_t key = 0; key < times.size(); ++key) {
                if (channel.target_path == "translation") {
                    track->positionTimes.push_back(times[key]);
                    track->positions.push_back(MirrorX(Vec3(value(key, 0), value(key, 1), value(key, 2))));
                } else if (isRotation) {
                    track->rotationTimes.push_back(times[key]);
                    // Values stored as scaled integers are slightly off unit length, and blending
                    // expects a unit rotation.
                    track->rotations.push_back(glm::normalize(
                        MirrorX(Quat(value(key, 3), value(key, 0), value(key, 1), value(key, 2)))));
                } else if (channel.target_path == "scale") {
                    track->scaleTimes.push_back(times[key]);
                    track->scales.push_back(Vec3(value(key, 0), value(key, 1), value(key, 2)));
                }
            }
        }
        // Our own additions ride in the clip's extras: {"loop": true, "events": [{"time": 0.3, "name":
        // "OnHit"}]}.
        if (from.extras.IsObject()) {
            // A key that is absent gives a value that is neither bool nor array, so a clip without
            // these additions does not loop and has no events.
            const tinygltf::Value& loop = from.extras.Get("loop");
            clip->isLooping = loop.IsBool() && loop.Get<bool>();
            const tinygltf::Value& events = from.extras.Get("events");
            for (size_t e = 0; events.IsArray() && e < events.ArrayLen(); ++e) {
                const tinygltf::Value& event = events.Get(static_cast<int>(e));
                const tinygltf::Value& time = event.Get("time");
                const tinygltf::Value& name = event.Get("name");
                if (!time.IsNumber() || !name.IsString() || time.GetNumberAsDouble() < 0)
                    Fail(fmt::format("clip \"{}\" has an event without a time or a name", clip->name));
                clip->events.push_back(
                    {static_cast<float>(time.GetNumberAsDouble()), name.Get<std::string>()});
            }
        }
        // Must come after the last channel and event, because it takes the clip's length from
        // them.
        clip->Finish();
        model.clips.push_back(std::move(clip));
    }
}

} // namespace

Vec3 MirrorX(Vec3 vector)
{
    return {-vector.x, vector.y, vector.z};
}

// Mirroring in x turns rotations about y and z the other way round and leaves those about x alone:
// a yaw of 30 becomes -30.
Quat MirrorX(Quat rotation)
{
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}

// mirror is its own inverse, so the right-hand one takes a mirrored point back to the file's space
// and the left-hand one mirrors the result. Hence MirrorX(m) * MirrorX(p) equals MirrorX(m * p),
// and products of mirrored matrices agree too.
Mat4 MirrorX(const Mat4& matrix)
{
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

// The first match wins. The pointer leads into meshes, so it lasts only while the model lives and
// that list is unchanged.
const ModelMesh* Model::FindMesh(const std::string& name) const
{
    const auto found =
        std::find_if(meshes.begin(), meshes.end(), [&](const ModelMesh& mesh) { return mesh.name == name; });
    return found == meshes.end() ? nullptr : &*found;
}

std::shared_ptr<AnimationClip> Model::FindClip(const std::string& name) const
{
    const auto found =
        std::find_if(clips.begin(), clips.end(), [&](const auto& clip) { return clip->name == name; });
    return found == clips.end() ? nullptr : *found;
}

int Model::FindNode(const std::string& name) const
{
    const auto found =
        std::find_if(nodes.begin(), nodes.end(), [&](const ModelNode& node) { return node.name == name; });
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

std::shared_ptr<Model> Model::LoadResource(const std::string& name)
{
    const std::string binary = Resources::FilePath("models/" + name + ".glb");
    const std::string text = Resources::FilePath("models/" + name + ".gltf");
    // The .glb wins when both exist, and it is also the path passed on when neither does, so the
    // error names that one.
    return Read(Files::Exists(binary) || !Files::Exists(text) ? binary : text);
}

std::shared_ptr<Model> Model::Read(const std::string& path)
{
    // The reader and its parsed file go away here; the model holds copies.
    return GltfReader(path).Read();
}

} // namespace Engine
