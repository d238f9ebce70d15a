/*
 * Turns buttons and finished videos into signals for the controller, and runs the timed changes
 * between the key bar, the offer of keys and the claim pair. Those changes share one handle,
 * `_keysRoutine`. ShowMoreKeys and ShowClaimButtons stop it before they start their own, so a
 * change still waiting cannot bring back something the newer one has put away.
 */
#include "ui/chest_room/chest_room_popup_view.h"

#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "sdk/game_manager.h"

namespace Game::Features::ChestRoom::Views {

using Game::Views::Popups::BasePopupView;
using Game::Views::Popups::BasePopupViewParts;

ChestRoomPopupView::ChestRoomPopupView(Engine::Entity& entity, Parts parts, BasePopupViewParts base)
    : WithParts(entity, std::move(parts), std::move(base))
{
    // Each handler holds its own copy of i, the index the controller uses for its open flags and
    // for the scene's chests.
    for (size_t i = 0; i < _items.size(); ++i)
        _items[i]->Clicked.AddListener(this, [this, i] { ItemClicked.Invoke(static_cast<int>(i)); });
    // The two rewarded signals follow the pair's VideoShowed and not the tap, so the reward waits
    // for the video.
    _moreKeysButtonsPair.VideoShowed.AddListener(this, [this] { MoreKeysClicked.Invoke(); });
    _claimButtonsPair.VideoShowed.AddListener(this, [this] { ClaimMultipliedClicked.Invoke(); });
    _claimButton.Clicked.AddListener(this, [this] { ClaimClicked.Invoke(); });
    // The byte buttons may be null; where present they raise the same signal as their plain
    // counterparts.
    if (_byteClaimButton)
        _byteClaimButton->Clicked.AddListener(this, [this] { ClaimClicked.Invoke(); });
    _cancelButton.Clicked.AddListener(this, [this] { CancelClicked.Invoke(); });
    if (_byteCancelButton)
        _byteCancelButton->Clicked.AddListener(this, [this] { CancelClicked.Invoke(); });
}

void ChestRoomPopupView::Show()
{
    BasePopupView::Show();
    _moreKeysButtonsPair.Hide(true);
    _claimButtonsPair.Hide(true);
    _keysContainer.Show(true);
    // Chests opened on an earlier visit would otherwise still show their prizes.
    for (ChestRoomItemView* item : _items)
        item->HidePrizes();
    for (Components::Buttons::CtaButton* button : _buttons)
        button->Hide(true);
}

void ChestRoomPopupView::Hide()
{
    _moreKeysButtonsPair.Hide(true);
    _claimButtonsPair.Hide(true);
    BasePopupView::Hide();
}

void ChestRoomPopupView::SetKeys(int balance)
{
    // The cast keeps the comparison signed: a balance of -1 dims every key, while an unsigned
    // comparison would light them all. A balance above the number of keys just lights the whole
    // bar.
    for (size_t i = 0; i < _keys.size(); ++i)
        _keys[i]->SetActive(static_cast<int>(i) < balance);
    // Without a key the chests do not answer.
    for (ChestRoomItemView* item : _items)
        item->Button().SetInteractable(balance > 0);
}

void ChestRoomPopupView::PlayKeyUseFx(int index)
{
    if (index >= 0 && index < static_cast<int>(_keys.size()))
        _keys[static_cast<size_t>(index)]->PlayUseFx();
}

void ChestRoomPopupView::ShowPreview(const DataTypes::ChestRoomPrizeData& prize)
{
    // Both go first, as the last visit may have previewed the other kind.
    _skinPrize.Hide();
    _bestPrize.Hide();
    if (prize.Type == Constants::RewardType::Skin)
        _skinPrize.Show(prize);
    else
        _bestPrize.Show(prize);
}

void ChestRoomPopupView::ShowItemPrize(int index, const DataTypes::ChestRoomPrizeData& prize)
{
    if (index >= 0 && index < ItemsCount())
        Item(index).ShowPrize(prize);
}

void ChestRoomPopupView::PlayBestPrizeEffects()
{
    for (Engine::Ui::CanvasParticles* effect : _explosionsEffects)
        effect->Play();
    for (Engine::Ui::CanvasParticles* effect : _fountainsEffects)
        effect->Play();
    // The delay belongs to the game manager and not to `_keysRoutine`, so stopping the key bar's
    // routine leaves it alone. Without a manager no stop is scheduled.
    if (GameManager* manager = GameManager::Instance())
        manager->DelayFunc(_bestPrizeEffectTime, Engine::Guarded(this, [this] {
                               for (Engine::Ui::CanvasParticles* effect : _fountainsEffects)
                                   effect->Stop();
                           }));
}

void ChestRoomPopupView::OfferMoreKeys()
{
    _keysRoutine = StartRoutine(OfferMoreKeysRoutine());
}

Engine::Routine ChestRoomPopupView::OfferMoreKeysRoutine()
{
    // With the default delays the bar starts to go 0.6 seconds after the call and the offer comes
    // up at 0.9 seconds.
    co_await Engine::WaitSeconds(_keysHideDelay);
    _keysContainer.Hide(false);
    co_await Engine::WaitSeconds(_moreKeysButtonShowDelay);
    _moreKeysButtonsPair.GetEntity().SetActive(true);
}

void ChestRoomPopupView::ShowMoreKeys()
{
    // An offer still waiting to appear would otherwise switch its pair on again after the Hide
    // below.
    _keysRoutine.Stop();
    _moreKeysButtonsPair.Hide(true);
    _keysRoutine = StartRoutine(ShowMoreKeysRoutine());
}

Engine::Routine ChestRoomPopupView::ShowMoreKeysRoutine()
{
    co_await Engine::WaitSeconds(_keysShowDelay);
    _keysContainer.Show(false);
    for (ChestRoomKeyView* key : _keys)
        key->PlayUseFx();
}

void ChestRoomPopupView::ShowClaimButtons(const std::string& multiplied, const std::string& plain)
{
    // Ends a pending return of the key bar as well as a pending offer; either would come up beside
    // the claim buttons.
    _keysRoutine.Stop();
    _claimMultipliedButton.SetRewards(multiplied);
    _claimButton.SetRewards(plain);
    if (_byteClaimButton)
        _byteClaimButton->SetRewards(plain);
    _moreKeysButtonsPair.Hide(true);
    _keysContainer.Hide(false);
    _keysRoutine = StartRoutine(ShowClaimRoutine());
}

Engine::Routine ChestRoomPopupView::ShowClaimRoutine()
{
    co_await Engine::WaitSeconds(_claimButtonShowDelay);
    _claimButtonsPair.GetEntity().SetActive(true);
}

void ChestRoomPopupView::Update()
{
    // Unscaled time keeps the rays turning while the game's time is stopped. At 20 degrees a
    // second, a frame of 0.05 seconds turns them by 1 degree.
    const float turn = _raysSpeed * Engine::Time::UnscaledDeltaTime();
    for (size_t i = 0; i < _raysTransforms.size(); ++i)
        _raysTransforms[i]->Rotate({0, 0, i == 2 ? -turn : turn});
}

void ChestRoomPopupView::Destroyed()
{
    // Lets go of the listeners attached from outside, so a signal raised during the teardown
    // reaches nobody.
    ItemClicked.Clear();
    ClaimMultipliedClicked.Clear();
    ClaimClicked.Clear();
    MoreKeysClicked.Clear();
    CancelClicked.Clear();
}

} // namespace Game::Features::ChestRoom::Views
