/*
 * Stretches the lava mesh along z before it is drawn, and passes collider contacts on as signals
 * when the other side is the hero.
 */
#include "game/world/lava/lava_view.h"

#include "engine/physics/box_collider.h"
#include "engine/scene/entity.h"

namespace Game::Views::Gameplay {

void LavaView::SetMesh(const std::shared_ptr<Engine::Mesh>& mesh, float scale)
{
    if (!mesh || scale == 1) {
        _meshFilter.mesh = mesh;
        return;
    }
    // The caller's mesh stays as it was. Scaling it in place would add up: a second call with
    // scale 2 would leave z four times as long.
    auto scaled = std::make_shared<Engine::Mesh>(*mesh);
    std::vector<Engine::Vec3> vertices = mesh->Vertices();
    for (Engine::Vec3& vertex : vertices)
        vertex.z *= scale;
    // Setting the vertices recalculates the bounds.
    scaled->SetVertices(std::move(vertices));
    _meshFilter.mesh = std::move(scaled);
}

void LavaColliderView::SetColliderSize(float x, float y, float z)
{
    _collider.SetSize({x, y, z});
}

void LavaColliderView::PlayFX()
{
    if (_bubbles)
        _bubbles->Play();
}

void LavaColliderView::Destroyed()
{
    TriggerEnter.Clear();
    TriggerExit.Clear();
}

void LavaColliderView::TriggerEntered(Engine::Collider& other)
{
    if (other.GetEntity().HasTag("Hero"))
        TriggerEnter.Invoke();
}

void LavaColliderView::TriggerExited(Engine::Collider& other)
{
    if (other.GetEntity().HasTag("Hero"))
        TriggerExit.Invoke();
}

} // namespace Game::Views::Gameplay
