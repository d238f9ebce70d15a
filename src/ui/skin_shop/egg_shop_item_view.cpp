/*
 * Maps the item's state to the tile's four overlays. The constructor calls Apply directly, because
 * SetState would skip the initial Locked as unchanged and leave the overlays as the scene had
 * them. Unlocked and Equipped share the active face and differ in their badge.
 */
#include "ui/skin_shop/egg_shop_item_view.h"

#include "engine/scene/entity.h"

namespace Game::Features::SkinShop::Views {

EggShopItemView::EggShopItemView(Engine::Entity& entity, Parts parts) : WithParts(entity, std::move(parts))
{
    _button.Clicked.ForwardTo(this, Clicked);
    Apply(_state);
}

void EggShopItemView::SetState(State state)
{
    if (state != _state)
        Apply(state);
}

void EggShopItemView::Apply(State state)
{
    _state = state;
    _lockedState.SetActive(state == State::Locked);
    _activeState.SetActive(state != State::Locked);
    _nameBadge.SetActive(state == State::Unlocked);
    _equippedBadge.SetActive(state == State::Equipped);
}

} // namespace Game::Features::SkinShop::Views
