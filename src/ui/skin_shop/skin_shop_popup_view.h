#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/toggle.h"
#include "engine/core/signal.h"
#include "engine/scene/entity.h"
#include "game/components/buttons/rewards_button.h"
#include "ui/skin_shop/egg_shop_item_view.h"
#include "ui/skin_shop/skin_shop_item_view.h"

#include <vector>

namespace Game::Features::SkinShop::Views {

struct SkinShopPopupViewParts {
    /// One tile to each hat, common hats first, in the catalogue's order.
    std::vector<SkinShopItemView*> _items;
    /// One tile to each egg slot from slot 1 on.
    std::vector<EggShopItemView*> _eggs;
    /// The panel that slides up as the shop opens.
    Engine::Ui::RectTransform& _popupTransform;
    /// Darkens the road behind the shop and takes its touches.
    Engine::Ui::Image& _blackout;
    /// The hats' pages, turned by a swipe.
    Engine::Ui::ScrollView& _hatPages;
    Components::Buttons::RewardsButton& _earnGemsButton;
    Engine::Ui::Button& _closeButton;
    /// A second close button that some channels show; none elsewhere.
    Engine::Ui::Button* _byteCloseButton = nullptr;
    Engine::Ui::Toggle& _hatToggle;
    Engine::Ui::Toggle& _eggToggle;
    Engine::Entity& _pageHat;
    Engine::Entity& _pageEgg;
    Engine::Entity& _hatPageIndicators;
    Engine::Entity& _eggPageIndicators;
    /// The dots of the hats' pages; the one of the page shown is bright.
    std::vector<Engine::Ui::Image*> _hatPageDots;
    Engine::Color _dotColor = Engine::Colors::White.WithAlpha(0.45f);
    Engine::Color _currentDotColor = Engine::Colors::White;
    float _blackoutAlpha = 0.6f;
    /// Seconds of scaled time for the panel to rise, and how far below it starts, in canvas units.
    float _hidePopupTime = 0.3f;
    float _hidePopupDistance = 600;
    /// Seconds of scaled time before the close button appears.
    float _closeButtonDelay = 1.5f;
};

/// The hat shop's full-screen panel: the hats' page and the eggs' page behind two toggles, the
/// earn-gems button and the close buttons. It opens with the road darkening and the panel rising, and
/// shows its close button only after a delay; it closes at once. Its routines run on its own entity.
class SkinShopPopupView : public Engine::WithParts<SkinShopPopupViewParts> {
public:
    SkinShopPopupView(Engine::Entity& entity, Parts parts);

    Engine::Signal<> EarnGemsClicked;
    Engine::Signal<> CloseClicked;
    /// The tile's index.
    Engine::Signal<int> ItemClicked;
    Engine::Signal<int> EggClicked;

    void ShowShop();
    /// At once: the only way the shop closes.
    void HideShop(bool immediate);

    const std::vector<SkinShopItemView*>& Items() const { return _items; }
    const std::vector<EggShopItemView*>& Eggs() const { return _eggs; }
    Components::Buttons::RewardsButton& EarnGemsButton() const { return _earnGemsButton; }
    Engine::Ui::Button& CloseButton() const { return _closeButton; }
    Engine::Ui::Toggle& HatToggle() const { return _hatToggle; }
    Engine::Ui::Toggle& EggToggle() const { return _eggToggle; }
    bool IsHatPageShown() const { return _pageHat.IsActiveSelf(); }
    /// Where the earned gems fly from.
    Engine::Vec3 GemsAnchor() const;

protected:
    void Destroyed() override;

private:
    void ShowHatPage(bool isOn);
    void ShowPageDot(int page);
    Engine::Routine Rise();
    Engine::Routine ShowCloseButton();
};

} // namespace Game::Features::SkinShop::Views
