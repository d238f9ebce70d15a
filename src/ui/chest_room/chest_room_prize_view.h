#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "game/data/chest_room_prize_data.h"

/// One prize on the chest room's canvas: its picture over turning rays, and its amount when it has one.
/// It pops in after a short wait: `_showPrizeDelay` seconds of scaled time, then a grow over
/// `_showPrizeTime` seconds of unscaled time; the rays turn by `_raysSpeed` degrees a second, unscaled.
namespace Game::Features::ChestRoom::Views {

struct ChestRoomPrizeViewParts {
    Engine::Entity* _raysTransform = nullptr;
    Engine::Ui::Image& _image;
    Engine::Ui::Text* _amountText = nullptr;
    float _raysSpeed = -30;
    float _showPrizeDelay = 0.5f;
    float _showPrizeTime = 0.6f;
};

class ChestRoomPrizeView : public Engine::WithParts<ChestRoomPrizeViewParts> {
public:
    using WithParts::WithParts;

    void Show(const DataTypes::ChestRoomPrizeData& prize);
    void Hide() { GetEntity().SetActive(false); }

protected:
    void Update() override;

private:
    Engine::Routine Grow();
};

} // namespace Game::Features::ChestRoom::Views
