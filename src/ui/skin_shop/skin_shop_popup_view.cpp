/*
 * Shows the shop's panel and passes the clicks of its tiles and buttons on as its own signals,
 * adding the tile's index where there is one. The hat toggle picks between two pages whose
 * entities are switched in opposition, and the scroll view's page picks the bright dot. ShowShop
 * activates the entity, stops earlier routines and starts two that run side by side: one raises
 * the panel, the other holds back the close button. HideShop stops both.
 */
#include "ui/skin_shop/skin_shop_popup_view.h"

#include "engine/core/time.h"
#include "engine/math/numbers.h"
#include "engine/scene/entity.h"
#include "framework/animation/easing.h"
#include "framework/animation/tweener.h"

namespace Game::Features::SkinShop::Views {

using namespace Corvix::Animation;

SkinShopPopupView::SkinShopPopupView(Engine::Entity& entity, Parts parts)
    : WithParts(entity, std::move(parts))
{
    // The index is captured by value, so each tile keeps its own number after the loop has moved
    // on.
    for (int i = 0; i < static_cast<int>(_items.size()); ++i)
        _items[i]->Clicked.AddListener(this, [this, i] { ItemClicked.Invoke(i); });
    for (int i = 0; i < static_cast<int>(_eggs.size()); ++i)
        _eggs[i]->Clicked.AddListener(this, [this, i] { EggClicked.Invoke(i); });
    _earnGemsButton.Clicked.ForwardTo(this, EarnGemsClicked);
    _closeButton.Clicked.ForwardTo(this, CloseClicked);
    // Both close buttons feed the same signal, so listeners need not know which one was pressed.
    if (_byteCloseButton)
        _byteCloseButton->Clicked.ForwardTo(this, CloseClicked);
    _hatToggle.ValueChanged.AddListener(this, &SkinShopPopupView::ShowHatPage);
    _hatPages.PageChanged.AddListener(this, &SkinShopPopupView::ShowPageDot);
    // The toggles are set silently, so ShowHatPage and ShowPageDot are called by hand to bring
    // pages and dots in line with them.
    _eggToggle.SetCheckedWithoutNotify(false);
    _hatToggle.SetCheckedWithoutNotify(true);
    ShowHatPage(true);
    ShowPageDot(0);
}

void SkinShopPopupView::ShowHatPage(bool isOn)
{
    _pageHat.SetActive(isOn);
    _hatPageIndicators.SetActive(isOn);
    _pageEgg.SetActive(!isOn);
    _eggPageIndicators.SetActive(!isOn);
}

void SkinShopPopupView::ShowPageDot(int page)
{
    for (int i = 0; i < static_cast<int>(_hatPageDots.size()); ++i)
        _hatPageDots[i]->SetColor(i == page ? _currentDotColor : _dotColor);
}

void SkinShopPopupView::ShowShop()
{
    GetEntity().SetActive(true);
    // Ends a rise or a delay left from an earlier showing, which would otherwise move the same
    // panel or reveal the close button too early.
    StopAllRoutines();
    _hatPages.GoToPage(_hatPages.CurrentPage(), true);
    StartRoutine(Rise());
    StartRoutine(ShowCloseButton());
}

void SkinShopPopupView::HideShop(bool immediate)
{
    // The shop has no closing animation: it goes at once either way.
    (void)immediate;
    StopAllRoutines();
    GetEntity().SetActive(false);
}

Engine::Vec3 SkinShopPopupView::GemsAnchor() const
{
    return _earnGemsButton.GetEntity().Position();
}

Engine::Routine SkinShopPopupView::Rise()
{
    // One progress value drives both parts. With the default settings, r = 0 gives a clear
    // blackout and a panel 600 units below its place; r = 1 gives alpha 0.6 and the panel at rest.
    // Only the movement is eased.
    const auto place = [this](float r) {
        _blackout.SetColor(_blackout.GetColor().WithAlpha(_blackoutAlpha * r));
        _popupTransform.SetAnchoredPosition(
            Engine::Lerp(Engine::Vec2(0, -_hidePopupDistance), Engine::Vec2(0, 0), Easing::QuartOut(r)));
    };
    // Puts the panel at its start before the first wait, so it is not seen at rest for a moment.
    place(0);
    co_await Tweener::Tween(_hidePopupTime, place);
    // Sets the exact end position whatever the last step of the tween was.
    place(1);
}

Engine::Routine SkinShopPopupView::ShowCloseButton()
{
    _closeButton.GetEntity().SetActive(false);
    co_await Engine::WaitSeconds(_closeButtonDelay);
    _closeButton.GetEntity().SetActive(true);
}

void SkinShopPopupView::Destroyed()
{
    EarnGemsClicked.Clear();
    CloseClicked.Clear();
    ItemClicked.Clear();
    EggClicked.Clear();
}

} // namespace Game::Features::SkinShop::Views
