/*
 * Builds an entity for each model node, with _nodes kept in the model's node order so that model
 * indices find entities directly, and computes skinning matrices from wherever those entities
 * stand at each call.
 */
#include "engine/animation/skinned_model.h"

#include "engine/scene/entity.h"

#include <glm/matrix.hpp>

namespace Engine {

SkinnedModel::SkinnedModel(Entity& entity, std::shared_ptr<const Model> model, const std::string& mesh)
    : Component(entity), _model(std::move(model))
{
    if (!SetMesh(mesh) && !_model->meshes.empty())
        _mesh = &_model->meshes.front();
    for (const ModelNode& node : _model->nodes) {
        // Parents must precede their children in the model's list, since node.parent indexes the
        // entities made so far.
        Entity* parent = node.parent >= 0 ? _nodes[node.parent].Get() : &entity;
        Entity& made = parent->AddChild(node.name);
        made.SetLocalPose(node.rest.position, node.rest.rotation, node.rest.scale);
        _nodes.emplace_back(&made);
    }
}

bool SkinnedModel::SetMesh(const std::string& name)
{
    const ModelMesh* mesh =
        name.empty() && !_model->meshes.empty() ? &_model->meshes.front() : _model->FindMesh(name);
    if (mesh)
        _mesh = mesh;
    return mesh != nullptr;
}

Entity* SkinnedModel::Node(const std::string& name) const
{
    const int index = _model->FindNode(name);
    return index < 0 ? nullptr : NodeAt(static_cast<size_t>(index));
}

const std::vector<Mat4>& SkinnedModel::JointMatrices()
{
    const Mat4 toModel = glm::inverse(GetEntity().WorldMatrix());
    _jointMatrices.resize(_model->joints.size());
    for (size_t j = 0; j < _model->joints.size(); ++j) {
        const Entity* joint = Joint(j);
        // A joint whose entity is gone takes this entity's matrix, so toModel cancels it and only
        // the inverse bind matrix is left.
        const Mat4 world = joint ? joint->WorldMatrix() : GetEntity().WorldMatrix();
        _jointMatrices[j] = toModel * world * _model->inverseBindMatrices[j];
    }
    return _jointMatrices;
}

} // namespace Engine
