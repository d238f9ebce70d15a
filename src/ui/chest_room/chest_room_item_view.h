#pragma once

#include "engine/canvas/button.h"
#include "engine/core/signal.h"
#include "engine/render/camera.h"
#include "ui/chest_room/chest_room_prize_view.h"

/// A chest of the room as the canvas has it: a button over the 3-D chest, and the three ways its prize
/// can show (regular gems, the best gems, a hat). It stands over the chest's point as the room's camera
/// sees it, on any screen shape; once the chest is open its button is gone.
namespace Game::Features::ChestRoom::Views {

struct ChestRoomItemViewParts {
    Engine::Ui::Button& _button;
    ChestRoomPrizeView& _regularPrize;
    ChestRoomPrizeView& _bestPrize;
    ChestRoomPrizeView& _skinPrize;
    /// The point of the 3-D chest to stand over, and the camera that films it.
    Engine::Entity* _anchor = nullptr;
    Engine::Camera* _camera = nullptr;
};

class ChestRoomItemView : public Engine::WithParts<ChestRoomItemViewParts> {
public:
    using WithParts::WithParts;

    Engine::Signal<> Clicked;

    /// Hides every prize and brings the button back.
    void HidePrizes();
    /// In the view that suits the prize; the button goes.
    void ShowPrize(const DataTypes::ChestRoomPrizeData& prize);

    Engine::Ui::Button& Button() const { return _button; }

protected:
    void Created() override;
    void LateUpdate() override;
    void Destroyed() override { Clicked.Clear(); }
};

} // namespace Game::Features::ChestRoom::Views
