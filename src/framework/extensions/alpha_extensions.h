#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/core/routine.h"

/// The opacity of interface pieces: an image's or a text's colour alpha, or a canvas group's alpha.
/// Setting it keeps the other channels. The tweens set the start value at once, then move linearly to
/// the end over unscaled time, unclamped, so the last step may pass the end a little.
///
///     co_await AlphaExtensions::TweenAlpha(*_image, 1, 0, _settings.FlashTime);
namespace Corvix::Extensions::AlphaExtensions {

void SetAlpha(Engine::Ui::Graphic& graphic, float alpha);
float GetAlpha(const Engine::Ui::Graphic& graphic);
void SetAlpha(Engine::Ui::CanvasGroup& canvasGroup, float alpha);
float GetAlpha(const Engine::Ui::CanvasGroup& canvasGroup);

Engine::Routine TweenAlpha(Engine::Ui::Graphic& source, float startValue, float endValue, float time);
Engine::Routine TweenAlpha(Engine::Ui::CanvasGroup& source, float startValue, float endValue, float time);

} // namespace Corvix::Extensions::AlphaExtensions
