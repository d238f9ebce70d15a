#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/payload_records.h"
#include "ui/hud/balance_view.h"

namespace Game::Controllers::Canvas {

/// The one place where events credit and debit the gem balance. A reward flies its gems to the counter
/// first and is added, saved and announced (BalanceUpdated) only then; gems from the road are added and
/// saved at once; a purchase lowers the balance at once, counts the number down, and is saved by the
/// buyer. Sums stop at the ends of the 32-bit range.
class BalanceController : public Corvix::Essence::Controller {
public:
    BalanceController(Views::Canvas::BalanceView& view, Models::GameModel& model);

protected:
    void OnInitialized() override;

private:
    void UpdateVisibility();
    void OnClaimRewards(const DataTypes::ClaimRewardsData& data);
    void OnCollectClaimGems(const DataTypes::ClaimRewardsData& data);
    void OnGemsSpent(int price);
    Engine::Routine AnimateGemsRoutine(DataTypes::ClaimRewardsData data);
    Engine::Routine PurchaseRoutine(int price);

    Views::Canvas::BalanceView& _view;
    Models::GameModel& _model;
    Corvix::Essence::CorvixRoutine _purchaseRoutine;
};

} // namespace Game::Controllers::Canvas
