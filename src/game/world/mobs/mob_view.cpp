/*
 * Switches one mob between two stills and a baked clip, and keeps its colour, place and collapse
 * in step with that. Setters only change flags; UpdateState turns them into the one renderer that
 * is on. A contact is raised as a signal, and the listener answers by calling
 * PlayCollapseAnimation, which blocks further contacts until ResetState.
 */
#include "game/world/mobs/mob_view.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/entity.h"
#include "sdk/game_manager.h"

namespace Game::Views::Gameplay {

void MobView::Created()
{
    // A speed of its own for each mob keeps a crowd's idle clips from running in step.
    _idleAnimation.speed = Engine::Random::Range(_minAnimationSpeed, _maxAnimationSpeed);
    // The template shows the coarse still alone, so the first change of state switches for real.
    _state = State::LowPoly;
    ResetState();
}

void MobView::Destroyed()
{
    TriggerEnter.Clear();
}

void MobView::TriggerEntered(Engine::Collider& other)
{
    // The flag is set by PlayCollapseAnimation, not here, so contacts stop being raised only once
    // a listener has started the collapse.
    if (other.GetEntity().HasTag("Hero") && !_isCollapseMode)
        TriggerEnter.Invoke(*this);
}

void MobView::Initialize(Constants::ColorType color, Engine::Color value)
{
    _color = color;
    _initialColor = color;
    _initialColorValue = value;
    // Place the mob before this call: ResetPosition returns it to whatever position is read here.
    _initialPosition = GetEntity().Position();
    Paint(value);
}

void MobView::ResetState()
{
    _isCollapseMode = false;
    _isAnimationEnabled = false;
    _isHighPolyEnabled = false;
    UpdateState();
    ResetAnimation();
    ResetPosition();
    ResetColor();
}

void MobView::SetModelColor(Engine::Color color)
{
    // The renderers that are off are painted too, so a later switch in UpdateState needs no
    // repaint.
    for (Engine::MeshRenderer* renderer : {&_animatedRenderer, &_highPolyRenderer, &_lowPolyRenderer})
        renderer->properties.SetColor(ColorProperty, color);
}

void MobView::ResetColor()
{
    _color = _initialColor;
    Paint(_initialColorValue);
}

void MobView::SetRageColor(Constants::ColorType color, Engine::Color value)
{
    _color = color;
    Paint(value);
}

void MobView::ResetPosition()
{
    GetEntity().SetPosition(_initialPosition);
}

void MobView::ResetAnimation()
{
    _idleAnimation.SetOn(false);
    _collapseAnimation.speed = 0;
    _collapseAnimation.time = 0;
    _collapseAnimation.SetOn(true);
}

void MobView::SetAnimationEnabled(bool isEnabled)
{
    _isAnimationEnabled = isEnabled;
    UpdateState();
    _collapseAnimation.SetOn(false);
    _idleAnimation.time = 0;
    _idleAnimation.SetOn(true);
}

void MobView::SetHighPolyEnabled(bool isEnabled)
{
    _isHighPolyEnabled = isEnabled;
    UpdateState();
}

void MobView::PlayCollapseAnimation()
{
    _isAnimationEnabled = true;
    UpdateState();
    _idleAnimation.SetOn(false);
    _collapseAnimation.speed = 1;
    _collapseAnimation.time = 0;
    _collapseAnimation.SetOn(true);
    _isCollapseMode = true;
    const float length = _collapseAnimation.clip ? _collapseAnimation.clip->Length() : 0;
    // On the persistent GameManager, so that a restart does not cut the collapse short.
    auto vanish = Engine::Guarded(this, [this] {
        // _state stays Animated, so SetHighPolyEnabled finds nothing to change and the mob stays
        // hidden. ResetState then asks for LowPoly, which differs, and a still is switched on
        // again.
        _animatedRenderer.SetOn(false);
        ResetAnimation();
    });
    if (GameManager* manager = GameManager::Instance())
        manager->DelayFunc(length * _collapseAnimation.speed, std::move(vanish));
    else
        vanish();
}

void MobView::RageCollect()
{
    TriggerEnter.Invoke(*this);
}

void MobView::UpdateState()
{
    // The clip outranks the finer still: with both flags set the mob is Animated.
    const State wanted = _isAnimationEnabled  ? State::Animated
                         : _isHighPolyEnabled ? State::HighPoly
                                              : State::LowPoly;
    if (wanted == _state)
        return;
    _animatedRenderer.SetOn(wanted == State::Animated);
    _highPolyRenderer.SetOn(wanted == State::HighPoly);
    _lowPolyRenderer.SetOn(wanted == State::LowPoly);
    _state = wanted;
}

void MobView::Paint(Engine::Color value)
{
    SetModelColor(value);
}

} // namespace Game::Views::Gameplay
