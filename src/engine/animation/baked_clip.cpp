/*
 * Poses a skinned model on the CPU ahead of time and then plays the result by choosing meshes. The
 * BakedClip constructor runs PoseJoints and PosedMesh once for each frame; after that, At only
 * turns a time into an index. Players showing the same frame of one clip hand their renderers the
 * same Mesh object.
 */
#include "engine/animation/baked_clip.h"

#include "engine/animation/skinned_renderer.h"
#include "engine/core/time.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/entity.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <stdexcept>

namespace Engine {

std::vector<Mat4> PoseJoints(const Model& model, const AnimationClip& clip, float time)
{
    std::vector<NodePose> poses;
    poses.reserve(model.nodes.size());
    // Every node starts at rest and the tracks then replace the poses they name; a track whose
    // target is not in the model is skipped.
    for (const ModelNode& node : model.nodes)
        poses.push_back(node.rest);
    for (const ClipTrack& track : clip.tracks)
        if (const int node = model.FindNode(track.target); node >= 0)
            poses[static_cast<size_t>(node)] =
                AnimationClip::Sample(track, time, model.nodes[static_cast<size_t>(node)].rest);

    // Parents come before their children.
    std::vector<Mat4> world(model.nodes.size());
    for (size_t n = 0; n < model.nodes.size(); ++n) {
        const NodePose& pose = poses[n];
        const Mat4 local = glm::translate(Mat4(1), pose.position) * glm::mat4_cast(pose.rotation) *
                           glm::scale(Mat4(1), pose.scale);
        const int parent = model.nodes[n].parent;
        world[n] = parent >= 0 ? world[static_cast<size_t>(parent)] * local : local;
    }
    std::vector<Mat4> joints(model.joints.size());
    // The inverse bind matrix brings a vertex from the rest mesh into the joint's space, and the
    // joint's world matrix takes it from there to its posed place.
    for (size_t j = 0; j < joints.size(); ++j)
        joints[j] = world[static_cast<size_t>(model.joints[j])] * model.inverseBindMatrices[j];
    return joints;
}

Mesh PosedMesh(const ModelMesh& mesh, std::span<const Mat4> joints, bool mergeSubmeshes)
{
    // A copy, so that what is not replaced below carries over and the source mesh keeps its rest
    // pose.
    Mesh posed = *DrawableMesh(mesh);
    posed.SetName(mesh.name);
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    positions.reserve(mesh.vertices.size());
    normals.reserve(mesh.vertices.size());
    for (const ModelVertex& vertex : mesh.vertices) {
        Mat4 skin(0);
        for (size_t i = 0; i < 4; ++i)
            if (vertex.weights[static_cast<int>(i)] > 0 && vertex.joints[i] < joints.size())
                skin += joints[vertex.joints[i]] * vertex.weights[static_cast<int>(i)];
        // A vertex that no joint moves keeps its place; the zero matrix would pull it to the
        // origin.
        if (!mesh.isSkinned || skin == Mat4(0))
            skin = Mat4(1);
        positions.push_back(Vec3(skin * Vec4(vertex.position, 1)));
        // The cofactors turn normals correctly under any scale, as the shaders do.
        const glm::mat3 m(skin);
        // For a scale of (2, 1, 1) this gives (1, 2, 2), the inverse scale (0.5, 1, 1) times the
        // determinant 2. Normalizing removes the factor, and no division by the determinant is
        // needed.
        const glm::mat3 normalMatrix(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
        normals.push_back(Normalized(normalMatrix * vertex.normal));
    }
    posed.SetVertices(std::move(positions));
    posed.SetNormals(std::move(normals));
    // The vertices already hold the pose, so joints must not move them again.
    posed.SetSkin({}, {});
    if (!mergeSubmeshes)
        return posed;
    const Mesh::Part whole[] = {{&posed, Mat4(1)}};
    Mesh merged = Mesh::Combine(whole);
    merged.SetName(mesh.name);
    return merged;
}

BakedClip::BakedClip(const Model& model, const ModelMesh& mesh, const AnimationClip& clip,
                     float framesPerSecond, bool mergeSubmeshes)
    : _length(clip.length)
{
    // Written as a negation so that NaN is refused too.
    if (!(framesPerSecond > 0))
        throw std::invalid_argument("a clip is baked at a positive number of frames a second");
    // At least one frame, since At relies on there being a first one. Half a second at 30 gives 15
    // frames, a clip of length 0 gives 1.
    const auto count = static_cast<size_t>(std::max(1.0f, std::round(clip.length * framesPerSecond)));
    for (size_t frame = 0; frame < count; ++frame) {
        // Dividing by the count leaves out the end, which in a loop is the start again: 4 frames
        // of a 1 s clip lie at 0, 0.25, 0.5 and 0.75.
        const float time = clip.length * static_cast<float>(frame) / static_cast<float>(count);
        _frames.push_back(
            std::make_shared<Mesh>(PosedMesh(mesh, PoseJoints(model, clip, time), mergeSubmeshes)));
    }
}

const std::shared_ptr<Mesh>& BakedClip::At(float time) const
{
    // An infinite or NaN time would give NaN below, which cannot be turned into an index.
    if (_length <= 0 || !std::isfinite(time))
        return _frames.front();
    const float phase = std::fmod(time, _length);
    // fmod keeps the sign of the time. With a length of 1 and 30 frames, -0.25 becomes 0.75 and
    // shows frame 22.
    const float wrapped = phase < 0 ? phase + _length : phase;
    const auto frame = static_cast<size_t>(wrapped / _length * static_cast<float>(_frames.size()));
    // A tiny negative phase can round up to the full length, which would give an index one past
    // the end.
    return _frames[std::min(frame, _frames.size() - 1)];
}

BakedClipPlayer::BakedClipPlayer(Entity& entity, std::shared_ptr<const BakedClip> clip,
                                 std::shared_ptr<const BakedClip> shadowClip)
    : Component(entity), clip(std::move(clip)), shadowClip(std::move(shadowClip))
{}

void BakedClipPlayer::Update()
{
    time += Time::DeltaTime() * speed;
    // Wrapping keeps the time small, so that adding a short frame to it does not lose precision. A
    // negative speed leaves it negative, which At accepts.
    if (clip && clip->Length() > 0)
        time = std::fmod(time, clip->Length());
    Show();
}

void BakedClipPlayer::Show()
{
    auto* renderer = GetEntity().Get<MeshRenderer>();
    if (!renderer)
        return;
    if (clip)
        renderer->mesh = clip->At(time);
    // Uses the same time, already wrapped to the length of `clip`, so the two keep step when their
    // lengths are equal.
    if (shadowClip)
        renderer->shadowMesh = shadowClip->At(time);
}

} // namespace Engine
