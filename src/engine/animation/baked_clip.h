#pragma once

#include "engine/model/model.h"
#include "engine/scene/component.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Mesh;

/// The joint matrices of a model's skin as a clip poses it at a time in seconds: one a joint, taking
/// the mesh from its rest pose to the pose, in the model's own space. Nodes the clip does not move
/// stay at rest.
std::vector<Mat4> PoseJoints(const Model& model, const AnimationClip& clip, float time);

/// A skinned mesh as those joint matrices pose it, made a still mesh with no skin. Merged, its
/// submeshes become one, for a figure drawn in one material with one draw.
Mesh PosedMesh(const ModelMesh& mesh, std::span<const Mat4> joints, bool mergeSubmeshes = false);

/// A looping clip of a skinned model, posed once into still meshes, a frame at a time. A crowd plays it
/// through the ordinary instanced drawing: figures that show the same frame are one draw, each with its
/// own place and colour, and nothing is skinned while the game runs. Shared, and never changed.
///
///     auto idle = std::make_shared<BakedClip>(*model, *model->FindMesh("Low"), *idleClip, 30);
///     mob.Add<BakedClipPlayer>(idle).speed = 1.2f;
class BakedClip {
public:
    /// Throws std::invalid_argument unless the frames a second are positive.
    BakedClip(const Model& model, const ModelMesh& mesh, const AnimationClip& clip, float framesPerSecond,
              bool mergeSubmeshes = false);

    /// Seconds.
    float Length() const { return _length; }
    size_t FrameCount() const { return _frames.size(); }
    /// The frame showing at a time in seconds, the clip looping; any time, also a negative one.
    const std::shared_ptr<Mesh>& At(float time) const;
    const std::shared_ptr<Mesh>& Frame(size_t index) const { return _frames.at(index); }

private:
    float _length = 0;
    std::vector<std::shared_ptr<Mesh>> _frames;
};

/// Plays a BakedClip on the MeshRenderer of its entity: each frame it hands the renderer the mesh of
/// the clip's time, which runs at `speed` on scaled time from `time`, and the same frame of
/// `shadowClip`, when there is one, as the mesh that casts the shadow. While it is switched off the
/// renderer keeps the last frame.
class BakedClipPlayer : public Component {
public:
    BakedClipPlayer(Entity& entity, std::shared_ptr<const BakedClip> clip,
                    std::shared_ptr<const BakedClip> shadowClip = nullptr);

    std::shared_ptr<const BakedClip> clip;
    std::shared_ptr<const BakedClip> shadowClip;
    float speed = 1;
    /// Seconds into the clip.
    float time = 0;

private:
    void Started() override { Show(); }
    void Update() override;
    void Show();
};

} // namespace Engine
