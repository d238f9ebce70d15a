/*
 * Drives a ground marker that starts inactive, grows when shown, and shrinks before it is
 * deactivated. Show and Hide stop the running routine before starting their own, so a single fade
 * writes the ring's scale. Update reads the flag they share and spins and pulses the marker while
 * it is set.
 */
#include "game/world/big_boss/big_boss_target_view.h"

#include "engine/core/time.h"
#include "framework/animation/tweener.h"
#include "framework/extensions/transform_extensions.h"

#include <cmath>

namespace Game::Views::Gameplay {

using namespace Corvix::Animation;

void BigBossTargetView::Created()
{
    _transform.SetActive(false);
}

void BigBossTargetView::Show(float angle)
{
    Corvix::Extensions::SetRotationY(GetEntity(), angle);
    _transform.SetActive(true);
    _isShowed = true;
    StopAllRoutines();
    StartRoutine(Grow());
}

void BigBossTargetView::Hide()
{
    StopAllRoutines();
    if (!_transform.IsActiveSelf()) {
        _isShowed = false;
        return;
    }
    // The flag stays set until the shrink ends, so the marker keeps turning and IsShowed stays
    // true during the fade.
    StartRoutine(Shrink());
}

Engine::Routine BigBossTargetView::Grow()
{
    _transform.SetLocalScale(Engine::Vec3(0));
    co_await Tweener::TweenUnscaled(_showTime, Easing::SlowBackOut,
                                    [this](float size) { _transform.SetLocalScale(Engine::Vec3(size)); });
}

Engine::Routine BigBossTargetView::Shrink()
{
    co_await Tweener::TweenUnscaled(_showTime, Easing::SlowBackIn,
                                    [this](float p) { _transform.SetLocalScale(Engine::Vec3(1 - p)); });
    _transform.SetActive(false);
    _isShowed = false;
}

void BigBossTargetView::Update()
{
    if (!_isShowed)
        return;
    // Shifts the sine into 0 to 1; with the default sizes the arrows swing between 0.15 and 0.185.
    const float pulse = (std::sin(static_cast<float>(Engine::Time::Now()) * _pulseSpeed) + 1) * 0.5f;
    _arrowsTransform.SetLocalScale(Engine::Vec3(_arrowsScale + pulse * _pulseAmplitude));
    _transform.Rotate({0, _rotationSpeed * Engine::Time::DeltaTime(), 0});
}

} // namespace Game::Views::Gameplay
