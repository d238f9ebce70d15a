#pragma once

#include "engine/model/model.h"
#include "engine/scene/component.h"

namespace Engine {

/// A model standing in the scene: each node of the model becomes an entity below this one, under its
/// own name and at its rest pose, so that clips, attachments (a hat on "Head") and physics can move
/// them. The renderer draws one of the model's meshes with the joint matrices.
///
///     Entity& boss = level.AddChild("Boss");
///     boss.Add<SkinnedModel>(Resources::Load<Model>("stickman_boss"), "Detailed");
///     boss.Add<AnimationPlayer>();
class SkinnedModel : public Component {
public:
    /// The mesh by name; the model's first mesh when the name is empty.
    SkinnedModel(Entity& entity, std::shared_ptr<const Model> model, const std::string& mesh = {});

    const Model& GetModel() const { return *_model; }
    const std::shared_ptr<const Model>& ModelHandle() const { return _model; }

    /// Null when the model has no meshes.
    const ModelMesh* GetMesh() const { return _mesh; }
    /// False, keeping the mesh, when the model has none of that name.
    bool SetMesh(const std::string& name);

    /// The entity of a node, or null; it may be gone once something destroyed it.
    Entity* Node(const std::string& name) const;
    /// The same by the node's index in the model, or by the joint's index in the skin.
    Entity* NodeAt(size_t node) const { return node < _nodes.size() ? _nodes[node].Get() : nullptr; }
    Entity* Joint(size_t joint) const
    {
        return joint < _model->joints.size() ? NodeAt(static_cast<size_t>(_model->joints[joint])) : nullptr;
    }

    /// One matrix a joint of the skin, taking a vertex of the mesh from where it stands at rest to where
    /// the joints have moved it, in the space of this component's entity (not the world's): the renderer
    /// puts the entity's world matrix in front. Without a skin, none.
    const std::vector<Mat4>& JointMatrices();

private:
    std::shared_ptr<const Model> _model;
    const ModelMesh* _mesh = nullptr;
    std::vector<Weak<Entity>> _nodes;
    std::vector<Mat4> _jointMatrices;
};

} // namespace Engine
