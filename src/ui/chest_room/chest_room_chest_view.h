#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/entity.h"

/// One chest of the 3-D chest room. Its animator takes "Reset" (closed) and "Open"; a gem prize shows
/// the gems inside and a glow that shines until the chest is reset.
namespace Game::Features::ChestRoom::Views {

struct ChestRoomChestViewParts {
    Engine::Animator& _animator;
    Engine::ParticleSystem& _shineFX;
    Engine::Entity& _gems;
};

class ChestRoomChestView : public Engine::WithParts<ChestRoomChestViewParts> {
public:
    using WithParts::WithParts;

    void Reset()
    {
        IsOpened = false;
        _animator.SetTrigger("Reset");
        _shineFX.Stop(true, true);
    }
    void Open(bool hasGems)
    {
        IsOpened = true;
        _animator.SetTrigger("Open");
        _gems.SetActive(hasGems);
        if (hasGems)
            _shineFX.Play(true);
    }

    bool IsOpened = false;
};

} // namespace Game::Features::ChestRoom::Views
