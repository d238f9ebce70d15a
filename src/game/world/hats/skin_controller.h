#pragma once

#include "engine/core/tracked.h"
#include "engine/scene/entity.h"
#include "framework/essence/controller.h"
#include "game/data/skin_shop_model.h"
#include "game/data/skin_shop_settings.h"
#include "game/world/hats/skin_view.h"

/// Puts the worn hat on the hero: on every change of the worn hat it takes the last one off and, when
/// one is worn, puts the worn make of it (LowPolyPath + "/" + Name) on the hero's head.
namespace Game::Features::SkinShop {

class SkinController : public Corvix::Essence::Controller {
public:
    SkinController(Views::Gameplay::SkinView& view, SkinShopModel& model, SkinShopSettings& settings);

    /// The hat on the hero, or null.
    Engine::Entity* ActiveSkin() const { return _activeSkin.Get(); }

private:
    void OnSkinChanged();

    Views::Gameplay::SkinView& _view;
    SkinShopModel& _model;
    SkinShopSettings& _settings;
    Engine::Weak<Engine::Entity> _activeSkin;
};

} // namespace Game::Features::SkinShop
