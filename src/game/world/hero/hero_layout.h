#pragma once

#include "game/data/color_settings.h"
#include "game/world/hats/skin_view.h"
#include "game/world/hero/flying_crown_view.h"
#include "game/world/hero/hero_crown_view.h"
#include "game/world/hero/hero_view.h"

/// Puts the hero together below a level's container: the skinned stickman with its body, its
/// collider tagged "Hero", its two materials, shadow and effects, the crown on its head, the place on
/// its head for a hat, and the crown that floats over a hat. The hero stands at the container's origin,
/// facing +z.
namespace Game::Views::Gameplay {

struct HeroObjects {
    HeroView& hero;
    HeroCrownView& crown;
    FlyingCrownView& flyingCrown;
    SkinView& skin;
};

/// The colours tint the collect and colour-change bursts, by mob colour.
HeroObjects BuildHero(Engine::Entity& level, const Configs::ColorSettings& colors);

} // namespace Game::Views::Gameplay
