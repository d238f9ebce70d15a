/*
 * Turns a hat's state, price and icon into which parts of its tile are switched on. Apply is where
 * the parts that depend on the state are switched: the constructor calls it once, and later calls
 * come through SetState when the state differs. SetPrice and SetAvailable work on parts of their
 * own, so a price can be set while the badge that holds it is hidden.
 */
#include "ui/skin_shop/skin_shop_item_view.h"

#include "engine/scene/entity.h"

#include <charconv>

namespace Game::Features::SkinShop::Views {

SkinShopItemView::SkinShopItemView(Engine::Entity& entity, Parts parts) : WithParts(entity, std::move(parts))
{
    _button.Clicked.ForwardTo(this, Clicked);
    // Called directly: SetState would find Locked equal to the default and leave the entities as
    // they were built.
    Apply(_state);
}

void SkinShopItemView::SetState(State state)
{
    if (state != _state)
        Apply(state);
}

void SkinShopItemView::Apply(State state)
{
    _state = state;
    _lockedState.SetActive(state == State::Locked);
    _activeState.SetActive(state != State::Locked);
    _priceBadge.SetActive(state == State::Unlocked);
    _boughtBadge.SetActive(state == State::Bought);
    _equippedBadge.SetActive(state == State::Equipped);
}

void SkinShopItemView::SetPrice(const std::string& text, bool isCost)
{
    IsCost = isCost;
    Cost = 0;
    if (isCost) {
        // Text that is not a whole number costs nothing.
        int parsed = 0;
        const char* end = text.data() + text.size();
        // Both checks are needed: "12a" parses as 12 without an error but stops before the end, so
        // it counts as 0.
        if (const auto [at, error] = std::from_chars(text.data(), end, parsed);
            error == std::errc() && at == end)
            Cost = parsed;
    }
    _icon.SetActive(isCost);
    _activePrice.SetText(text);
    _dimmedPrice.SetText(text);
}

void SkinShopItemView::SetAvailable(bool isAvailable)
{
    _activePriceBadge.SetActive(isAvailable);
    _dimmedPriceBadge.SetActive(!isAvailable);
}

void SkinShopItemView::SetSprite(std::shared_ptr<Engine::Ui::Sprite> sprite)
{
    _image.SetSprite(std::move(sprite));
    // A hat without its icon yet shows no white square.
    _image.SetColor(_image.GetSprite() ? Engine::Colors::White : Engine::Colors::White.WithAlpha(0));
}

} // namespace Game::Features::SkinShop::Views
