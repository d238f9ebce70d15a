/*
 * Sets the anchors once, as fractions of the screen: a safe area starting at x = 100 on a screen
 * 1000 wide gives a left anchor of 0.1.
 */
#include "game/components/safe_area.h"

#include "engine/canvas/rect_transform.h"
#include "engine/core/device.h"
#include "engine/scene/entity.h"

namespace Game::Components {

void SafeArea::Created()
{
    const Engine::Device& device = Engine::Device::Get();
    auto* rect = GetEntity().Get<Engine::Ui::RectTransform>();
    // The size checks keep the divisions below from dividing by zero.
    if (device.isAuthoringTool || !rect || device.screenSize.x <= 0 || device.screenSize.y <= 0)
        return;
    const Engine::Rect safe = device.SafeArea();
    rect->SetAnchors(safe.min / device.screenSize, safe.Max() / device.screenSize);
}

} // namespace Game::Components
