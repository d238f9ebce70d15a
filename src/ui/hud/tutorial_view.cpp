/*
 * Switches on one hint object at a time, fades the canvas group they share and moves the chosen
 * hint each frame. Show and Hide replace the same fade routine, so the later call wins. `_type`
 * picks the motion that Update runs, and it is cleared only when a fade out finishes, so a hint
 * keeps moving while it disappears.
 */
#include "ui/hud/tutorial_view.h"

#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "framework/extensions/alpha_extensions.h"

#include <cmath>

namespace Game::Views::Canvas {

using DataTypes::TutorialType;
namespace Alpha = Corvix::Extensions::AlphaExtensions;

Engine::Entity* TutorialView::HintObject(TutorialType type) const
{
    switch (type) {
    case TutorialType::FingerMoving: return &_movingFingerTutorial;
    case TutorialType::FastTapping: return &_fastTappingTutorial;
    case TutorialType::SwipeLeft: return &_swipeLeftTutorial;
    case TutorialType::SwipeRight: return &_swipeRightTutorial;
    case TutorialType::SwipeLeftRight: return &_swipeLeftRightTutorial;
    case TutorialType::None: break;
    }
    return nullptr;
}

void TutorialView::Show(TutorialType type)
{
    _type = type;
    for (auto hint : {TutorialType::FingerMoving, TutorialType::FastTapping, TutorialType::SwipeLeft,
                      TutorialType::SwipeRight, TutorialType::SwipeLeftRight})
        HintObject(hint)->SetActive(hint == type);
    // Only a view that was inactive restarts the clock; a change of hint while it shows keeps the
    // time running.
    if (!GetEntity().IsActiveSelf())
        _startTime = Engine::Time::UnscaledNow();
    GetEntity().SetActive(true);
    // A fade out left running would reach its end and deactivate the view that was just shown.
    _fade.Stop();
    _fade = StartRoutine(Fade(0, 1, false));
}

void TutorialView::Hide()
{
    if (!GetEntity().IsActiveInHierarchy())
        return;
    _fade.Stop();
    _fade = StartRoutine(Fade(1, 0, true));
}

Engine::Routine TutorialView::Fade(float from, float to, bool deactivates)
{
    co_await Alpha::TweenAlpha(_canvasGroup, from, to, _showTime);
    if (deactivates) {
        _type = TutorialType::None;
        GetEntity().SetActive(false);
    }
}

void TutorialView::Update()
{
    const auto u = static_cast<float>(Engine::Time::UnscaledNow() - _startTime);
    switch (_type) {
    case TutorialType::FingerMoving: {
        const Engine::Vec2 at = _movingHandTransform.AnchoredPosition();
        _movingHandTransform.SetAnchoredPosition({std::sin(u * _movingSpeed) * _movingAmplitude, at.y});
        break;
    }
    case TutorialType::FastTapping: {
        const float a = std::sin(u * _tappingSpeed);
        // With amplitude 40 the offset runs from -60 to 20: the hand is at (-20, 20) when the sine
        // is 1 and at (60, -60) when it is -1. The ring's scale goes from 0.7 to 1.3 over the same
        // swing.
        const float o = a * _tappingFingerAmplitude - 0.5f * _tappingFingerAmplitude;
        _tappingHandTransform.SetAnchoredPosition({-o, o});
        _tappingPointTransform.GetEntity().SetLocalScale(Engine::Vec3(1 - a * _tappingPointAmplitude));
        break;
    }
    case TutorialType::SwipeLeftRight: {
        // The sine is mapped to 0..1, and the right arrow takes the complement, so one is
        // brightest when the other is dimmest.
        const float w = (std::sin(u * _arrowsBlinkSpeed) + 1) / 2;
        Alpha::SetAlpha(_arrowLeft, _arrowsAlphaRange.Lerp(w));
        Alpha::SetAlpha(_arrowRight, _arrowsAlphaRange.Lerp(1 - w));
        break;
    }
    default: break;
    }
}

} // namespace Game::Views::Canvas
