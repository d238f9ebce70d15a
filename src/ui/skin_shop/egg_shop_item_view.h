#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "engine/particles/canvas_particles.h"
#include "engine/scene/entity.h"
#include "game/data/skin_shop_model.h"

#include <string>

namespace Game::Features::SkinShop::Views {

struct EggShopItemViewParts {
    Engine::Ui::Button& _button;
    /// The egg's picture.
    Engine::Ui::Image& _image;
    /// Played when the egg is put on.
    Engine::Ui::CanvasParticles& _effect;
    Engine::Ui::Text& _name;
    /// The tile's face for an egg that the player has, and the padlock for one still locked.
    Engine::Entity& _activeState;
    Engine::Entity& _lockedState;
    /// The egg's name, shown while it can be put on.
    Engine::Entity& _nameBadge;
    Engine::Entity& _equippedBadge;
};

/// One egg of the shop: its picture and name, a padlock until a redeem code unlocks it, and a "worn"
/// badge while the hero carries it.
class EggShopItemView : public Engine::WithParts<EggShopItemViewParts> {
public:
    using State = DataTypes::SkinShopItemState;

    EggShopItemView(Engine::Entity& entity, Parts parts);

    Engine::Signal<> Clicked;

    /// Nothing when the state is the one shown.
    void SetState(State state);
    State GetState() const { return _state; }
    void SetName(const std::string& name) { _name.SetText(name); }
    /// Nothing for none: the tile keeps the picture it has.
    void SetIcon(std::shared_ptr<Engine::Ui::Sprite> icon)
    {
        if (icon)
            _image.SetSprite(std::move(icon));
    }
    const std::string& Name() const { return _name.GetText(); }
    void PlayEffect() { _effect.Emit(24); }

protected:
    void Destroyed() override { Clicked.Clear(); }

private:
    void Apply(State state);

    State _state = State::Locked;
};

} // namespace Game::Features::SkinShop::Views
