#include "framework/animation/tween.h"

#include "engine/scene/entity.h"

#include <cmath>

namespace Plugins::Engine::Tweens {

void TransformData::Init()
{
    if (!transform)
        return;
    const ::Engine::Vec3 position = transform->Position(), scale = transform->WorldScale();
    const ::Engine::Vec3 localPosition = transform->LocalPosition(), localScale = transform->LocalScale();
    x = position.x, y = position.y, scaleX = scale.x, scaleY = scale.y;
    localX = localPosition.x, localY = localPosition.y, localScaleX = localScale.x,
    localScaleY = localScale.y;
}

void TransformData::Apply() const
{
    if (!transform)
        return;
    transform->SetLocalPosition({localX, localY, 0});
    transform->SetLocalScale({localScaleX, localScaleY, transform->LocalScale().z});
}

void TransformData::Reset()
{
    x = y = localX = localY = 0;
    scaleX = scaleY = localScaleX = localScaleY = 1;
}

Tween& Tween::Init(TransformData transform)
{
    _transform = transform;
    OnInitialized();
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action)
{
    _onCompleted = std::move(action);
    return *this;
}

Tween& Tween::Then(Tween& next)
{
    nextTween = &next;
    return next;
}

Tween& Tween::WithDelay(float seconds)
{
    _delay = seconds;
    return *this;
}

Tween& Tween::SetTime(float seconds)
{
    _totalTime = seconds;
    return *this;
}

void Tween::Update(float deltaTime)
{
    if (_delay > 0) {
        _delay -= deltaTime;
        return;
    }
    _time += deltaTime;
    if (_time >= _totalTime) {
        _time = _totalTime;
        isCompleted = true;
    }
    const float r = _time / _totalTime;
    float ratio = r;
    switch (_type) {
    case TweenType::Linear: break;
    case TweenType::QuadOut: ratio = r * r; break;
    case TweenType::Sin: ratio = std::sin(r * _pi); break;
    case TweenType::FadingSin: ratio = (1 - r) * std::sin(r * _pi); break;
    }
    _delta = ratio - _ratio;
    _ratio = ratio;
    OnUpdated();
    if (isCompleted && _onCompleted)
        _onCompleted();
}

void Tween::Cleanup()
{
    _onCompleted = nullptr;
    _type = TweenType::Linear;
    _time = _delay = _delta = _ratio = 0;
    _totalTime = 0.3f;
    _transform = {};
    isCompleted = false;
    nextTween = nullptr;
}

void Tween::OnDisposed()
{
    Cleanup();
}

void TweenList::Update(float deltaTime)
{
    for (size_t i = size(); i-- > 0;) {
        Tween* tween = (*this)[i];
        tween->Update(deltaTime);
        if (!tween->isCompleted)
            continue;
        Tween* next = tween->nextTween;
        erase(begin() + static_cast<std::ptrdiff_t>(i));
        if (next)
            push_back(next);
        tween->Dispose();
    }
}

void TweenList::SendMessage(const std::string& message)
{
    for (Tween* tween : *this)
        tween->ReceiveMessage(message);
}

} // namespace Plugins::Engine::Tweens
