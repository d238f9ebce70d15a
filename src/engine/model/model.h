#pragma once

#include "engine/model/animation_clip.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// One corner of a mesh, in the model's own space. `joints` index Model::joints; the weights add up to 1.
/// A mesh without a skin has all of its weight on joint 0, which it ignores.
struct ModelVertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    Vec4 color{1};
    std::array<uint8_t, 4> joints{};
    Vec4 weights{1, 0, 0, 0};
};

/// A run of a mesh's indices drawn with one material, named as the model file names it.
struct Submesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    std::string material;
};

/// Triangles, three indices each; clockwise seen from the front.
struct ModelMesh {
    std::string name;
    std::vector<ModelVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Submesh> submeshes;
    bool isSkinned = false;
};

/// A node of the model's hierarchy. Parents come before their children.
struct ModelNode {
    std::string name;
    int parent = -1;
    NodePose rest;
    /// Index into Model::meshes, or -1. A skinned mesh follows its joints instead of its node.
    int mesh = -1;
};

/// A model as its file holds it: a hierarchy of nodes, meshes, at most one skin, and clips.
/// Everything is already in engine space. Files are glTF 2.0 (.glb or .gltf) in assets/models, loaded by
/// name through Resources::Load<Model>("stickman_hero"). glTF's right-handed space is turned into ours
/// once, here, by mirroring x: a model that faces +z in the file faces +z in the game, its left hand
/// stays its left, and the mirror turns the file's anticlockwise front faces into our clockwise ones.
/// A missing or damaged file throws FileError naming it.
class Model {
public:
    std::string path;
    std::vector<ModelNode> nodes;
    /// The skin: node index of each joint, and the matrix that takes the model's space into the
    /// joint's space at rest.
    std::vector<int> joints;
    std::vector<Mat4> inverseBindMatrices;
    std::vector<ModelMesh> meshes;
    std::vector<std::shared_ptr<AnimationClip>> clips;

    /// Null when there is none of that name.
    const ModelMesh* FindMesh(const std::string& name) const;
    std::shared_ptr<AnimationClip> FindClip(const std::string& name) const;
    /// -1 when there is none.
    int FindNode(const std::string& name) const;

    static std::shared_ptr<Model> LoadResource(const std::string& name);
    /// Reads a model file; `path` names it in errors.
    static std::shared_ptr<Model> Read(const std::string& path);
};

/// glTF and engine space are mirror images in x; these take either way.
Vec3 MirrorX(Vec3 vector);
Quat MirrorX(Quat rotation);
Mat4 MirrorX(const Mat4& matrix);

} // namespace Engine
