#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "engine/particles/canvas_particles.h"
#include "engine/scene/entity.h"
#include "game/data/skin_shop_model.h"

#include <memory>
#include <string>

namespace Game::Features::SkinShop::Views {

struct SkinShopItemViewParts {
    Engine::Ui::Button& _button;
    /// The hat's icon.
    Engine::Ui::Image& _image;
    /// Played when the hat is bought or put on.
    Engine::Ui::CanvasParticles& _effect;
    Engine::Ui::Text& _activePrice;
    Engine::Ui::Text& _dimmedPrice;
    /// The tile's face for a hat that can be had, and the padlock for one that cannot.
    Engine::Entity& _activeState;
    Engine::Entity& _lockedState;
    /// The price, bright while the player can afford it and dimmed while not.
    Engine::Entity& _activePriceBadge;
    Engine::Entity& _dimmedPriceBadge;
    /// Holds both price badges; shown for a hat that can be bought.
    Engine::Entity& _priceBadge;
    Engine::Entity& _equippedBadge;
    Engine::Entity& _boughtBadge;
    /// The gem beside the price.
    Engine::Entity& _icon;
};

/// One hat of the shop: its icon and, by its state, a padlock, a price, a "worn" or an "owned" badge.
/// The price is set as text and read back as the hat's cost.
///
///     tile.SetState(SkinShopItemState::Unlocked);
///     tile.SetPrice("250", true);
///     tile.SetAvailable(balance >= tile.Cost);
class SkinShopItemView : public Engine::WithParts<SkinShopItemViewParts> {
public:
    using State = DataTypes::SkinShopItemState;

    SkinShopItemView(Engine::Entity& entity, Parts parts);

    Engine::Signal<> Clicked;

    /// Nothing when the state is the one shown.
    void SetState(State state);
    State GetState() const { return _state; }
    /// With a cost, Cost is the text read as a whole number (0 when it is none); without one, Cost is 0
    /// and the gem is hidden.
    void SetPrice(const std::string& text, bool isCost);
    void SetAvailable(bool isAvailable);
    void SetSprite(std::shared_ptr<Engine::Ui::Sprite> sprite);
    void PlayEffect() { _effect.Emit(24); }

    bool IsAvailable() const { return _activePriceBadge.IsActiveSelf(); }
    const std::string& PriceText() const { return _activePrice.GetText(); }
    Engine::Ui::Button& Button() const { return _button; }

    int Cost = 0;
    bool IsCost = false;

protected:
    void Destroyed() override { Clicked.Clear(); }

private:
    void Apply(State state);

    State _state = State::Locked;
};

} // namespace Game::Features::SkinShop::Views
