/*
 * Passes the meter's fill, tint and height on to its images and transform, with the fill put
 * through BarValue first.
 */
#include "ui/hud/rage_bar_view.h"

#include "ui/hud/bar_value.h"

namespace Game::Views::Canvas {

void RageBarView::SetProgress(float value)
{
    _barImage.SetFillAmount(Hud::BarValue(value));
}

void RageBarView::SetColor(Engine::Color color)
{
    _barImage.SetColor(color);
    _icon.SetColor(color);
}

void RageBarView::SetOffsetY(float y)
{
    _transform.SetAnchoredPosition({_transform.AnchoredPosition().x, y});
}

} // namespace Game::Views::Canvas
