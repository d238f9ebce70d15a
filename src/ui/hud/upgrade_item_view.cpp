/*
 * Draws one upgrade item by switching its badges, hand and tooltip on and off. The setters that
 * keep a public flag change it together with the object it describes, so the panel and its
 * controller can read the flag.
 */
#include "ui/hud/upgrade_item_view.h"

#include "engine/core/time.h"
#include "engine/scene/entity.h"

#include <cmath>

namespace Game::Views::Canvas {

void UpgradeItemView::Created()
{
    SetTooltipEnabled(false);
    _button.Clicked.AddListener(this, [this] { Clicked.Invoke(); });
}

bool UpgradeItemView::IsShownAvailable() const
{
    return _priceBadgeActive.IsActiveSelf();
}

void UpgradeItemView::SetData(const std::string& value, const std::string& price)
{
    _valueField.SetText(value);
    _priceField.SetText(price);
    // Both badges get the price, so SetAvailable can swap them without setting any text.
    _priceFieldDimmed.SetText(price);
}

void UpgradeItemView::SetAvailable(bool available)
{
    _priceBadgeActive.SetActive(available);
    _priceBadgeDimmed.SetActive(!available);
}

void UpgradeItemView::SetAvailableForAds(bool value)
{
    IsAvailableForAds = value;
    _freeBadge.SetActive(value);
    _priceBadge.SetActive(!value);
}

void UpgradeItemView::SetTooltipEnabled(bool value)
{
    IsTooltipEnabled = value;
    _tooltip.SetActive(value);
}

void UpgradeItemView::SetHandEnabled(bool value)
{
    IsHandEnabled = value;
    _hand.SetActive(value);
}

void UpgradeItemView::AnimateTooltip()
{
    const double phase = Engine::Time::Now() * _tooltipScaleSpeed;
    // With a delta of 0.015 the scale stays between 0.985 and 1.015.
    const float scale = 1 + static_cast<float>(std::sin(phase)) * _tooltipScaleDelta;
    _tooltip.SetLocalScale(Engine::Vec3(scale));
}

} // namespace Game::Views::Canvas
