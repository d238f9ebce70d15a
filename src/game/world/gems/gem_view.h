#pragma once

#include "engine/core/signal.h"
#include "engine/math/vectors.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

namespace Game::Views::Gameplay {

struct GemViewParts {
    /// The burst of the pick-up, with its children.
    Engine::ParticleSystem& _effect;
    Engine::MeshRenderer& _renderer;
    Engine::Collider& _collider;
    /// The spinning stone itself; the view's entity stays upright.
    Engine::Entity& _transform;
};

/// One gem on the road. When the hero's collider (tagged "Hero") enters its trigger it raises
/// TriggerEnter, until it is collected; a reset puts it back where it stood at load, whole and
/// collectable again. Positions are world positions.
///
///     gem.TriggerEnter.AddListener([](GemView& gem) { gem.Collect(); });
class GemView : public Engine::WithParts<GemViewParts> {
public:
    using WithParts::WithParts;

    /// Remembers the present world position as the one a reset returns to.
    void CacheInitPosition();
    /// Shown, touchable, not collected, at the remembered place.
    void ResetState();
    /// The pick-up: the burst plays, the gem vanishes and takes no more touches.
    void Collect();
    /// The rage magnet's pull: the same as a touch.
    void RageCollect() { TriggerEnter.Invoke(*this); }

    Engine::Entity& Transform() const { return _transform; }
    bool IsCollected = false;

    Engine::Signal<GemView&> TriggerEnter;

protected:
    void Destroyed() override { TriggerEnter.Clear(); }
    void TriggerEntered(Engine::Collider& other) override;

private:
    Engine::Vec3 _initPosition{};
};

} // namespace Game::Views::Gameplay
