/*
 * Keeps a canvas item over its 3-D chest, passes on button clicks, and swaps the button for the
 * prize view that fits.
 */
#include "ui/chest_room/chest_room_item_view.h"

#include "engine/canvas/rect_transform.h"
#include "engine/math/numbers.h"
#include "engine/scene/entity.h"

namespace Game::Features::ChestRoom::Views {

using Constants::RewardType;

void ChestRoomItemView::Created()
{
    _button.Clicked.AddListener(this, [this] { Clicked.Invoke(); });
}

void ChestRoomItemView::HidePrizes()
{
    _regularPrize.Hide();
    _bestPrize.Hide();
    _skinPrize.Hide();
    _button.GetEntity().SetActive(true);
}

// Skin is tested first, so a skin marked as best still uses the skin view. Nothing here hides an
// earlier prize; HidePrizes does that.
void ChestRoomItemView::ShowPrize(const DataTypes::ChestRoomPrizeData& prize)
{
    _button.GetEntity().SetActive(false);
    if (prize.Type == RewardType::Skin)
        _skinPrize.Show(prize);
    else if (prize.IsBestPrize)
        _bestPrize.Show(prize);
    else
        _regularPrize.Show(prize);
}

void ChestRoomItemView::LateUpdate()
{
    if (!_anchor || !_camera || !_camera->GetEntity().IsActiveInHierarchy())
        return;
    const Engine::Rect pixels = _camera->PixelRect();
    const Engine::Vec3 screen = _camera->WorldToScreenPoint(_anchor->Position());
    // Turns pixels into a fraction of the camera's area: x 270 in an area from 0, 1080 wide, gives
    // 0.25. The fallback is the middle, 0.5.
    const Engine::Vec2 viewport{Engine::DivideOr(screen.x - pixels.min.x, pixels.size.x, 0.5f),
                                Engine::DivideOr(screen.y - pixels.min.y, pixels.size.y, 0.5f)};
    Engine::Ui::RectTransform* rect = GetEntity().Get<Engine::Ui::RectTransform>();
    if (rect && viewport != rect->AnchorMin())
        rect->SetAnchors(viewport, viewport);
}

} // namespace Game::Features::ChestRoom::Views
