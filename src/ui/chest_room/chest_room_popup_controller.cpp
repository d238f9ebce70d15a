/*
 * Runs one visit to the room, from OnShowPopup to Close. Each accepted tap takes a prize from the
 * service, updates the model and tells both the canvas and the 3-D scene. When the chests are all
 * open, or the player cancels the offer of keys, ShowClaimButtons leads on to Claim, which
 * schedules Close. The Enter and Exit events bracket the visit: the keys counter hides at the
 * first and commits the remaining balance at the second.
 */
#include "ui/chest_room/chest_room_popup_controller.h"

#include "engine/core/device.h"
#include "engine/math/numbers.h"
#include "game/data/chest_room_events.h"
#include "game/data/level_events.h"
#include "game/services/format_extensions.h"
#include "sdk/ad_manager.h"
#include "sdk/game_manager.h"

#include <algorithm>

namespace Game::Features::ChestRoom::Controllers {

using Constants::RewardType;
using DataTypes::ChestRoomEvents;
using DataTypes::ChestRoomPrizeData;
using Extensions::FormatExtensions::ToMoneyFormat;

// One open flag is made for each item of the view; later visits reset the values but keep this
// size.
ChestRoomPopupController::ChestRoomPopupController(Views::ChestRoomPopupView& view,
                                                   Views::ChestRoomSceneView& sceneView,
                                                   ChestRoomModel& model, ChestRoomSettings& settings,
                                                   Services::ChestRoomService& service)
    : BasePopupController(view), _view(view), _sceneView(sceneView), _model(model), _settings(settings),
      _service(service), _chestOpenFlags(static_cast<size_t>(view.ItemsCount()), false)
{
    // In the authoring tool the stored record is not read, so the model keeps the values it
    // already has.
    if (!Engine::Device::Get().isAuthoringTool)
        _model.LoadPlayerState();
    _view.ItemClicked.AddListener(this, &ChestRoomPopupController::OnItemClicked);
    _view.MoreKeysClicked.AddListener(this, &ChestRoomPopupController::OnMoreKeys);
    _view.CancelClicked.AddListener(this, &ChestRoomPopupController::OnCancel);
    _view.ClaimClicked.AddListener(this, [this] {
        // The room stays up for HideDelay after a claim, so both claim handlers test this flag;
        // without it a second tap would pay the gems again.
        if (_isClaimed)
            return;
        Claim(1, _view.ClaimButton().Position());
        DispatchEvent(ChestRoomEvents::ButtonClicked);
    });
    _view.ClaimMultipliedClicked.AddListener(this, [this] {
        if (_isClaimed)
            return;
        _view.PlayBestPrizeEffects();
        Claim(_settings.ClaimMultiplier, _view.ClaimMultipliedButton().Position());
        DispatchEvent(ChestRoomEvents::PrizeMultiplied);
    });
    // The base hides the canvas on a restart; the room goes with it.
    AddListener(Constants::LevelEvents::Restart, [this] {
        // This way out sends no Exit and does not count the visit; the keys counter listens to
        // Restart itself.
        if (_sceneView.GetEntity().IsActiveSelf())
            _sceneView.Hide();
    });
}

void ChestRoomPopupController::OnShowPopup()
{
    DispatchEvent(ChestRoomEvents::Enter);
    _totalGems = 0;
    _clickCooldown = 0;
    _isClaimed = false;
    _model.ChestsOpened = 0;
    _model.IsBestPrizeClaimed = false;
    // Drops what an earlier visit left running, and does so before this visit schedules anything
    // of its own.
    StopAllRoutines();

    if (GameManager::SecondAdLogic())
        DelayedCall(1.25f, [] {
            // The instance is looked up when the delay ends, and the ad is skipped if there is
            // none.
            if (Mivo::ADManager* ads = Mivo::ADManager::Instance())
                ads->OpenAd("activity_fail");
        });

    _view.Show();
    // Claim turned the canvas's input off at the end of the last visit.
    _view.SetInteractable(true);
    _sceneView.Show();

    _service.ResetRandomizers();
    _chestOpenFlags.assign(_chestOpenFlags.size(), false);
    // Keys beyond what the room gives are dropped.
    _model.KeysBalance = _settings.KeysForOpenRoom;
    _view.SetKeys(_model.KeysBalance);
    _view.ShowPreview(_service.GetBestPrize());
}

void ChestRoomPopupController::OnUpdate(float deltaTime)
{
    // Runs on below zero; the tap handler only asks whether it is still positive.
    _clickCooldown -= deltaTime;
}

void ChestRoomPopupController::OnItemClicked(int index)
{
    // The range tests on the index must stand before the flag lookup, which checks no bounds.
    if (_clickCooldown > 0 || _model.KeysBalance <= 0 || index < 0 ||
        index >= static_cast<int>(_chestOpenFlags.size()) || _chestOpenFlags[static_cast<size_t>(index)])
        return;

    const ChestRoomPrizeData prize = _service.GetPrize();
    DispatchEvent(ChestRoomEvents::ChestOpened);
    // A best prize adds to the gem total only when it is gems. A regular prize's Value is added
    // without a look at its type, so regular prizes have to be gems.
    if (prize.IsBestPrize) {
        _view.PlayBestPrizeEffects();
        _model.IsBestPrizeClaimed = true;
        DispatchEvent(ChestRoomEvents::BestPrizeCollected);
        if (prize.Type == RewardType::Gems)
            _totalGems += prize.Value;
    } else {
        _totalGems += prize.Value;
        DispatchEvent(ChestRoomEvents::RegularPrizeCollected);
    }

    _view.ShowItemPrize(index, prize);
    _sceneView.OpenChest(index, prize.Type == RewardType::Gems);

    _chestOpenFlags[static_cast<size_t>(index)] = true;
    --_model.KeysBalance;
    _view.SetKeys(_model.KeysBalance);
    // The lowered balance is also the index of the key just spent: with 3 keys, 0 to 2 are bright,
    // and after the tap key 2 is dimmed and plays its burst.
    _view.PlayKeyUseFx(_model.KeysBalance);
    _clickCooldown = _settings.ClickCooldownTime;
    ++_model.ChestsOpened;

    // Tested before the balance, so spending the last key on the last chest leads to the claim and
    // not to an offer of keys.
    if (AreAllChestsOpen())
        ShowClaimButtons();
    else if (_model.KeysBalance <= 0)
        _view.OfferMoreKeys();
}

bool ChestRoomPopupController::AreAllChestsOpen() const
{
    return std::ranges::all_of(_chestOpenFlags, [](bool isOpen) { return isOpen; });
}

void ChestRoomPopupController::OnMoreKeys()
{
    // Set, not added: the offer is made only once the balance has run out.
    _model.KeysBalance = _settings.KeysFromRewardedVideo;
    _view.SetKeys(_model.KeysBalance);
    _view.ShowMoreKeys();
    DispatchEvent(ChestRoomEvents::MoreKeysReceived);
}

void ChestRoomPopupController::OnCancel()
{
    DispatchEvent(ChestRoomEvents::ButtonClicked);
    ShowClaimButtons();
}

void ChestRoomPopupController::ShowClaimButtons()
{
    // The same product and rounding as in Claim, so the label matches what is paid: 250 gems at a
    // multiplier of 3 give 750 in both.
    const int multiplied = Engine::RoundToInt(_settings.ClaimMultiplier * static_cast<float>(_totalGems));
    _view.ShowClaimButtons(ToMoneyFormat(multiplied), ToMoneyFormat(_totalGems));
}

void ChestRoomPopupController::Claim(float factor, Engine::Vec3 origin)
{
    // Raised before the event goes out, so the claim already counts as made while its listeners
    // run.
    _isClaimed = true;
    const int amount = Engine::RoundToInt(static_cast<float>(_totalGems) * factor);
    DispatchEvent(ChestRoomEvents::ClaimPrizes,
                  std::vector{Game::DataTypes::ClaimRewardsData(RewardType::Gems, amount, origin)});
    _view.SetInteractable(false);
    DelayedCall(_settings.HideDelay, [this] { Close(); });
}

void ChestRoomPopupController::Close()
{
    StopAllRoutines();
    _view.Hide();
    _sceneView.Hide();
    DispatchEvent(ChestRoomEvents::Exit);
    // Raised before the save, so the record is written with this visit counted.
    ++_model.Iteration;
    _model.SavePlayerState();
}

} // namespace Game::Features::ChestRoom::Controllers
