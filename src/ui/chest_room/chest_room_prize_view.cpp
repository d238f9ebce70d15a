/*
 * Fills in the picture and the amount, then lets the Grow routine pop the prize up while Update
 * turns the rays.
 */
#include "ui/chest_room/chest_room_prize_view.h"

#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"

namespace Game::Features::ChestRoom::Views {

using namespace Corvix::Animation;

void ChestRoomPrizeView::Show(const DataTypes::ChestRoomPrizeData& prize)
{
    if (_amountText) {
        // A prize worth 0 hides the label, though its text is still set.
        _amountText->GetEntity().SetActive(prize.Value > 0);
        _amountText->SetText(prize.ValueString);
    }
    // Without a sprite the previous picture stays.
    if (prize.Sprite)
        _image.SetSprite(prize.Sprite.Load());
    GetEntity().SetActive(true);
    // Zeroed here and not in Grow, so the prize is not seen at full size during the delay.
    GetEntity().SetLocalScale(Engine::Vec3(0));
    StartRoutine(Grow());
}

Engine::Routine ChestRoomPrizeView::Grow()
{
    co_await Engine::WaitSeconds(_showPrizeDelay);
    co_await Tweener::TweenUnscaled(_showPrizeTime, Easing::SlowBackOut,
                                    [this](float size) { GetEntity().SetLocalScale(Engine::Vec3(size)); });
}

void ChestRoomPrizeView::Update()
{
    if (_raysTransform)
        _raysTransform->Rotate({0, 0, _raysSpeed * Engine::Time::UnscaledDeltaTime()});
}

} // namespace Game::Features::ChestRoom::Views
