/*
 * Draws the level points, the keys and the filling hat from the values it is given, and reports a
 * tap on the full-screen button. It keeps no progress of its own; its one continuous motion is the
 * blinking continue text.
 */
#include "ui/popups/progress_popup_view.h"

#include "engine/core/time.h"
#include "engine/math/numbers.h"
#include "engine/scene/entity.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Game::Views::Popups {

ProgressPopupView::ProgressPopupView(Engine::Entity& entity, Parts parts, BasePopupViewParts base)
    : WithParts(entity, std::move(parts), std::move(base))
{
    _hatImage.SetType(Engine::Ui::Image::Type::Filled);
    _hatImage.SetFillMethod(Engine::Ui::Image::FillMethod::Vertical);
    _fullScreenButton.Clicked.AddListener(this, [this] { Tapped.Invoke(); });
}

// SetLevelPoints(1, 5) colours the first point as passed, enlarges the second as current, leaves
// three ahead and deactivates those beyond the fifth. A count above the number of points shows
// just the points there are.
void ProgressPopupView::SetLevelPoints(int passed, int count)
{
    for (int i = 0; i < PointsCount(); ++i) {
        Engine::Ui::Image& point = *_progressPoints[static_cast<size_t>(i)];
        point.GetEntity().SetActive(i < count);
        point.SetColor(i < passed ? _passedColor : i == passed ? _currentColor : _aheadColor);
        point.GetEntity().SetLocalScale(Engine::Vec3(i == passed ? 1.2f : 1.0f));
    }
}

void ProgressPopupView::SetKeys(int keys)
{
    for (size_t i = 0; i < _keys.size(); ++i)
        _keys[i]->SetColor(static_cast<int>(i) < keys ? _keyColor : _emptyKeyColor);
}

void ProgressPopupView::SetHatSprite(std::shared_ptr<Engine::Ui::Sprite> sprite)
{
    // The shadow takes its copy first, because the move on the next line empties the pointer.
    _hatShadow.SetSprite(sprite);
    _hatImage.SetSprite(std::move(sprite));
}

void ProgressPopupView::SetHatProgress(float progress)
{
    // std::clamp would let NaN through, and it has no valid integer percentage, so it counts as 0.
    const float fill = std::clamp(std::isnan(progress) ? 0.0f : progress, 0.0f, 1.0f);
    _hatImage.SetFillAmount(fill);
    // Rounded down, so 0.999 reads 99% and 100% appears only when the hat is full.
    _percentText.SetText(fmt::format("{}%", Engine::FloorToInt(fill * 100)));
}

void ProgressPopupView::Update()
{
    // _blinkSpeed is in blinks per second of unscaled time; the alpha swings between 0.1 and 1, so
    // the text does not vanish entirely.
    const float phase = static_cast<float>(Engine::Time::UnscaledNow()) * _blinkSpeed * 2 * 3.14159265f;
    _continueText.SetColor(_continueText.GetColor().WithAlpha(0.55f + 0.45f * std::cos(phase)));
}

} // namespace Game::Views::Popups
