#pragma once

#include "engine/particles/canvas_particles.h"
#include "game/components/buttons/rewards_button.h"
#include "game/components/hidable_component.h"
#include "ui/chest_room/chest_room_item_view.h"
#include "ui/chest_room/chest_room_key_view.h"
#include "ui/popups/base_popup_view.h"
#include "ui/popups/cta_buttons_pair_view.h"

#include <vector>

namespace Game::Features::ChestRoom::Views {

struct ChestRoomPopupViewParts {
    std::vector<Engine::Entity*> _raysTransforms;
    /// One to a chest of the room, in the room's order.
    std::vector<ChestRoomItemView*> _items;
    /// The preview of the best prize at the top: a hat, or the gems.
    ChestRoomPrizeView& _skinPrize;
    ChestRoomPrizeView& _bestPrize;
    Components::HidableComponent& _keysContainer;
    std::vector<ChestRoomKeyView*> _keys;
    Game::Views::Canvas::CtaButtonsPairView& _moreKeysButtonsPair;
    Game::Views::Canvas::CtaButtonsPairView& _claimButtonsPair;
    Components::Buttons::RewardsButton& _claimMultipliedButton;
    Components::Buttons::RewardsButton& _claimButton;
    Components::Buttons::RewardsButton* _byteClaimButton = nullptr;
    Components::Buttons::CtaButton& _cancelButton;
    Components::Buttons::CtaButton* _byteCancelButton = nullptr;
    /// Hidden at once at every showing.
    std::vector<Components::Buttons::CtaButton*> _buttons;
    std::vector<Engine::Ui::CanvasParticles*> _explosionsEffects;
    std::vector<Engine::Ui::CanvasParticles*> _fountainsEffects;
    /// Seconds of scaled time.
    float _claimButtonShowDelay = 0.5f;
    float _moreKeysButtonShowDelay = 0.3f;
    float _keysHideDelay = 0.6f;
    float _keysShowDelay = 0.3f;
    float _bestPrizeEffectTime = 2;
    /// Degrees per second of unscaled time; the third rays turn the other way.
    float _raysSpeed = 20;
};

/// The chest room's canvas, over the 3-D room: a button over each chest, the preview of the best prize,
/// the key bar, the offer of more keys for a video, and the claim of the gems, plainly or multiplied for
/// a video. The controller decides; the view only shows and reports the player's taps.
class ChestRoomPopupView
    : public Engine::WithParts<ChestRoomPopupViewParts, Game::Views::Popups::BasePopupView> {
public:
    ChestRoomPopupView(Engine::Entity& entity, Parts parts, Game::Views::Popups::BasePopupViewParts base);

    /// Chest index.
    Engine::Signal<int> ItemClicked;
    Engine::Signal<> ClaimMultipliedClicked;
    Engine::Signal<> ClaimClicked;
    Engine::Signal<> MoreKeysClicked;
    Engine::Signal<> CancelClicked;

    /// The base's show with both pairs gone, the key bar up, every prize and listed button hidden.
    void Show() override;
    /// Both pairs gone at once, then the base's hide.
    void Hide() override;

    void SetInteractable(bool value) { _canvasGroup.interactable = value; }
    /// Key i is bright when i is below the balance.
    void SetKeys(int balance);
    void PlayKeyUseFx(int index);
    void ShowPreview(const DataTypes::ChestRoomPrizeData& prize);
    void ShowItemPrize(int index, const DataTypes::ChestRoomPrizeData& prize);
    /// Every explosion and fountain; the fountains stop again after `_bestPrizeEffectTime`.
    void PlayBestPrizeEffects();
    /// After `_keysHideDelay` the key bar goes, and after `_moreKeysButtonShowDelay` more the offer comes.
    void OfferMoreKeys();
    /// The offer goes; after `_keysShowDelay` the key bar comes back with every key's burst.
    void ShowMoreKeys();
    /// The labels, the offer and the key bar gone, and after `_claimButtonShowDelay` the claim pair.
    void ShowClaimButtons(const std::string& multiplied, const std::string& plain);

    int ItemsCount() const { return static_cast<int>(_items.size()); }
    ChestRoomItemView& Item(int index) const { return *_items.at(static_cast<size_t>(index)); }
    Components::Buttons::RewardsButton& ClaimMultipliedButton() const { return _claimMultipliedButton; }
    Components::Buttons::RewardsButton& ClaimButton() const { return _claimButton; }
    Game::Views::Canvas::CtaButtonsPairView& MoreKeysButtonsPair() const { return _moreKeysButtonsPair; }
    Game::Views::Canvas::CtaButtonsPairView& ClaimButtonsPair() const { return _claimButtonsPair; }

protected:
    void Update() override;
    void Destroyed() override;

private:
    Engine::Routine OfferMoreKeysRoutine();
    Engine::Routine ShowMoreKeysRoutine();
    Engine::Routine ShowClaimRoutine();

    Engine::RoutineHandle _keysRoutine;
};

} // namespace Game::Features::ChestRoom::Views
