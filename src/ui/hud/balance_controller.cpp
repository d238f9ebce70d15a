/*
 * Keeps the gem balance in the model and its counter on screen in step as rewards, purchases and
 * level events arrive. A reward is animated first and added afterwards, while a purchase is taken
 * off at once and then counted down on screen. BalanceUpdated goes out once the model holds the
 * new amount. Visibility follows the level: shown on load and restart unless creative mode is on,
 * hidden once play starts.
 */
#include "ui/hud/balance_controller.h"

#include "engine/math/numbers.h"
#include "game/data/chest_room_events.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/data/level_events.h"

#include <algorithm>

namespace Game::Controllers::Canvas {

using namespace Constants;

BalanceController::BalanceController(Views::Canvas::BalanceView& view, Models::GameModel& model)
    : _view(view), _model(model)
{
    _view.GemClaimed.AddListener(this, [this] { DispatchEvent(Events::BalanceCounting); });
    AddListener(LevelEvents::Restart, [this] {
        _view.ResetState();
        UpdateVisibility();
    });
    AddListener(LevelEvents::Loaded, &BalanceController::UpdateVisibility);
    AddListener(Events::PlayerStateLoaded, [this] { _view.SetBalance(_model.GemsBalance); });
    AddListener(LevelEvents::Started, [this] { _view.Hide(false); });
    AddListener(Events::ClaimRewards, &BalanceController::OnClaimRewards);
    AddListener(Events::GemsSpent, &BalanceController::OnGemsSpent);
    for (const auto* key : {&Events::FastCompleteLevel, &Events::BossReached, &Events::ChestReached})
        AddListener(*key, [this] { _view.Hide(false); });
    AddListener(Events::CollectClaimGems, &BalanceController::OnCollectClaimGems);
    using Features::ChestRoom::DataTypes::ChestRoomEvents;
    AddListener(ChestRoomEvents::Enter, [this] { _view.Hide(true); });
    AddListener(ChestRoomEvents::ClaimPrizes,
                [this](const std::vector<DataTypes::ClaimRewardsData>& rewards) {
                    // Looks for the first gems entry by its Type; prizes without gems leave the
                    // balance alone.
                    const auto gems =
                        std::ranges::find(rewards, RewardType::Gems, &DataTypes::ClaimRewardsData::Type);
                    if (gems != rewards.end())
                        OnClaimRewards(*gems);
                });
}

void BalanceController::OnInitialized()
{
    _view.SetBalance(_model.GemsBalance);
}

void BalanceController::UpdateVisibility()
{
    if (DataTypes::GameFlags::IsCreativeMode())
        _view.Hide(false);
    else
        _view.Show(false);
}

void BalanceController::OnClaimRewards(const DataTypes::ClaimRewardsData& data)
{
    if (data.Type == RewardType::Gems)
        StartRoutine(AnimateGemsRoutine(data));
}

// The data is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
Engine::Routine BalanceController::AnimateGemsRoutine(DataTypes::ClaimRewardsData data)
{
    _view.Show(false);
    _view.SetBalance(_model.GemsBalance);
    co_await _view.AnimateGemsRoutine(data.Position, data.Amount);
    // Reads the balance again after the animation, so two overlapping rewards both count. The sum
    // is made in 64 bits to keep it from overflowing: 2147483000 + 20000 does not fit an int and
    // is saturated instead.
    _model.GemsBalance = Engine::Saturate(int64_t{_model.GemsBalance} + data.Amount);
    _model.SavePlayerState();
    DispatchEvent(Events::BalanceUpdated);
}

// The version without animation: the gems are added and saved before the call returns.
void BalanceController::OnCollectClaimGems(const DataTypes::ClaimRewardsData& data)
{
    if (data.Type != RewardType::Gems)
        return;
    _view.Show(false);
    _model.GemsBalance = Engine::Saturate(int64_t{_model.GemsBalance} + data.Amount);
    _model.SavePlayerState();
    DispatchEvent(Events::BalanceUpdated);
    _view.SetBalance(_model.GemsBalance);
}

void BalanceController::OnGemsSpent(int price)
{
    // A count-down still running stops where it is, and its BalanceUpdated never comes.
    StopRoutine(_purchaseRoutine);
    _purchaseRoutine = StartRoutine(PurchaseRoutine(price));
}

// The old balance is kept because the animation starts from it: with 500 gems and a price of 120
// the model holds 380 at once while the view counts down from 500. A second purchase of 50 then
// starts from 380.
Engine::Routine BalanceController::PurchaseRoutine(int price)
{
    const int oldBalance = _model.GemsBalance;
    // Lowered before the spender's dispatch returns; the spender saves it.
    _model.GemsBalance = Engine::Saturate(int64_t{oldBalance} - price);
    co_await _view.AnimatePurchaseRoutine(oldBalance, price);
    // Cleared before the event: a listener that spends gems again would otherwise make OnGemsSpent
    // stop this routine while it is still running.
    _purchaseRoutine = {};
    DispatchEvent(Events::BalanceUpdated);
}

} // namespace Game::Controllers::Canvas
