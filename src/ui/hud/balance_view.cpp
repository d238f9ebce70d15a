/*
 * Plays the gem counter's animations as routines that step once a frame. A claim sets every gem on
 * a ring around the claim point, eases the ring outward, then starts two routines side by side:
 * one counts the number up, the other takes gems out of a shared list and flies them to the icon.
 * The ring loop places only what is still in that list, so taking a gem out hands it over to its
 * flight. The number shown lives in _currentBalance; this class never touches the model.
 */
#include "ui/hud/balance_view.h"

#include "engine/core/time.h"
#include "engine/math/numbers.h"
#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"
#include "framework/extensions/list_extensions.h"
#include "game/services/format_extensions.h"

#include <limits>

namespace Game::Views::Canvas {

using namespace Corvix::Animation;

void BalanceView::Created()
{
    ResetState();
}

void BalanceView::SetBalance(int value)
{
    _textField.SetText(Extensions::FormatExtensions::ToMoneyFormat(value));
    _currentBalance = value;
}

void BalanceView::ResetState()
{
    for (Engine::Ui::RectTransform* gem : _gems)
        gem->GetEntity().SetActive(false);
}

void BalanceView::Place(const GemParticleData& particle, float distance, float turn)
{
    // Angle 0 gives the offset (0, distance), straight up; angle 90 gives (-distance, 0), to the
    // left.
    const float radians = Engine::Radians(particle.angle + turn);
    // Up, turned about the screen's normal; a positive angle turns toward the left, as z points at us.
    particle.Transform->SetAnchoredPosition(Engine::Vec2(-std::sin(radians), std::cos(radians)) * distance);
}

Engine::Routine BalanceView::AnimateGemsRoutine(Engine::Vec3 position, int gemsClaimed)
{
    _gemsContainer.GetEntity().SetPosition(position);
    // Shared with FlyGemsToCounterRoutine, which empties the list while this routine still draws
    // from it.
    auto particles = std::make_shared<std::vector<GemParticleData>>();
    const float count = static_cast<float>(_gems.size());
    for (size_t i = 0; i < _gems.size(); ++i) {
        _gems[i]->GetEntity().SetActive(true);
        const float share = static_cast<float>(_random.NextDouble());
        // Directions are even, distances random: with 8 gems the angles are 0, 45, 90 and so on,
        // and a share of 0.5 between 150 and 400 gives 275.
        particles->push_back({_gems[i], 360 / count * static_cast<float>(i),
                              _minSpreadDistance + (_maxSpreadDistance - _minSpreadDistance) * share});
    }

    float turn = 0;
    float t = 0;
    while (t < _spreadTime) {
        t += Engine::Time::UnscaledDeltaTime();
        // The last frame usually runs past _spreadTime; the clamp makes it end exactly on the
        // gem's ring distance.
        const float p = Engine::Clamp01(t / _spreadTime);
        // The back easing overshoots the ring a little before it settles.
        for (const GemParticleData& particle : *particles)
            Place(particle, particle.distance * Easing::BackOut(p), turn);
        turn += _spreadRotationSpeed;
        co_await Engine::NextFrame();
    }

    // Taken before the flights start, because they shrink the list. Ten gems at a step of 0.1 turn
    // for 1 second.
    const float rotationTime = _flyingStep * static_cast<float>(particles->size());
    StartRoutine(ClaimTweenBalance(static_cast<int>(particles->size()), gemsClaimed));
    StartRoutine(FlyGemsToCounterRoutine(particles));
    // The gems still waiting turn on the ring until the last has left.
    t = 0;
    while (t < rotationTime) {
        t += Engine::Time::UnscaledDeltaTime();
        // A departed gem is no longer in the list, so only FlyToCounter moves it from then on.
        for (const GemParticleData& particle : *particles)
            Place(particle, particle.distance, turn);
        turn += _spreadRotationSpeed;
        co_await Engine::NextFrame();
    }
}

Engine::Routine BalanceView::ClaimTweenBalance(int animatedGemsAmount, int gemsClaimed)
{
    const float countTime = _flyingStep * static_cast<float>(animatedGemsAmount);
    co_await Engine::WaitSeconds(_flyingTime);
    // The number shown is read after the wait, so a change made meanwhile is kept. The sum is made
    // in 64 bits and then limited: 2147483647 plus 10 stays 2147483647.
    co_await TweenBalance(_currentBalance, Engine::Saturate(int64_t{_currentBalance} + gemsClaimed),
                          countTime);
}

Engine::Routine BalanceView::FlyGemsToCounterRoutine(Particles particles)
{
    Corvix::Basics::Extensions::Shuffle(*particles, _random.Next(std::numeric_limits<int32_t>::max()));
    while (!particles->empty()) {
        // Copied before pop_back, which destroys the element. FlyToCounter takes its own copy too,
        // as it runs on after this loop has moved to the next gem.
        const GemParticleData particle = particles->back();
        particles->pop_back();
        StartRoutine(FlyToCounter(particle));
        // The frame of the departure counts toward the step.
        for (float waited = Engine::Time::UnscaledDeltaTime(); waited < _flyingStep;
             waited += Engine::Time::UnscaledDeltaTime())
            co_await Engine::NextFrame();
    }
}

Engine::Routine BalanceView::FlyToCounter(GemParticleData particle)
{
    Engine::Entity& gem = particle.Transform->GetEntity();
    const Engine::Vec3 start = gem.Position();
    const Engine::Vec3 end = _iconTransform.GetEntity().Position();
    for (float t = 0; t < _flyingTime;) {
        t += Engine::Time::UnscaledDeltaTime();
        gem.SetPosition(Engine::Lerp(start, end, t / _flyingTime));
        co_await Engine::NextFrame();
    }
    // The gem stays on the icon until the next claim or restart.
    GemClaimed.Invoke();
}

Engine::Routine BalanceView::TweenBalance(int startBalance, int targetBalance, float totalTime)
{
    co_await Tweener::TweenUnscaled(totalTime, [this, startBalance, targetBalance](float p) {
        // A double holds each 32-bit value exactly and the difference cannot overflow. From 100 to
        // 110 at p = 0.25 the result is 102.5, shown as 102.
        const double start = startBalance;
        const double shown = Engine::Round(start + (targetBalance - start) * Engine::Clamp01(p));
        const int value = Engine::Saturate(static_cast<int64_t>(shown));
        // Frames in which the rounded number stays the same do not format the text again.
        if (value != _currentBalance)
            SetBalance(value);
    });
    // A time of 0 makes no step at all.
    if (targetBalance != _currentBalance)
        SetBalance(targetBalance);
}

Engine::Routine BalanceView::AnimatePurchaseRoutine(int balance, int price)
{
    // Starts from the balance passed in, not from the number shown: 500 with a price of 120 counts
    // from 500 to 380.
    co_await TweenBalance(balance, Engine::Saturate(int64_t{balance} - price), _purchaseTweenTime);
}

} // namespace Game::Views::Canvas
