#pragma once

#include "framework/pooling/pool.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Entity;
}

/// A pooled tween object that a list steps by hand, with chaining, delays and four curve shapes. It is
/// the older sibling of the Tweener routines, kept for code that steps its own animations.
namespace Plugins::Engine::Tweens {

enum class TweenType { Linear, QuadOut, Sin, FadingSin };

/// A 2-D view of an entity's pose: world position and scale, and local position and scale. Init reads
/// them; Apply writes the local position back with z 0, and the local scale with z kept.
struct TransformData {
    ::Engine::Entity* transform = nullptr;
    float x = 0, y = 0, scaleX = 1, scaleY = 1;
    float localX = 0, localY = 0, localScaleX = 1, localScaleY = 1;

    TransformData() = default;
    explicit TransformData(::Engine::Entity& entity) : transform(&entity) {}

    void Init();
    void Apply() const;
    void Reset();
};

/// Taken from the pool of its type with Create<T>; Dispose gives it back, reset.
///
///     auto& grow = Tween::Create<ScaleTween>().SetTime(0.5f).OnComplete([] { Ring(); });
///     list.push_back(&grow);
class Tween : public ::Corvix::Pooling::PoolItem {
public:
    Tween() = default;

    template <class T>
    static T& Create()
    {
        return ::Corvix::Pooling::Pool<T>::Create();
    }

    Tween& Init(TransformData transform);
    Tween& OnComplete(std::function<void()> action);
    /// Runs the next tween once this one is complete; returns the next.
    Tween& Then(Tween& next);
    Tween& WithDelay(float seconds);
    Tween& SetTime(float seconds);
    void SetType(TweenType type) { _type = type; }

    /// Waits out the delay first; then moves the ratio along the type's curve, and completes at the
    /// total time.
    void Update(float deltaTime);
    void Cleanup();

    virtual void ReceiveMessage(const std::string& /*message*/) {}

    bool isCompleted = false;
    Tween* nextTween = nullptr;

protected:
    void OnDisposed() override;
    virtual void OnInitialized() {}
    virtual void OnUpdated() {}

    std::function<void()> _onCompleted;
    TweenType _type = TweenType::Linear;
    float _pi = 3.1415927f;
    float _time = 0;
    float _delay = 0;
    float _delta = 0;
    float _ratio = 0;
    float _totalTime = 0.3f;
    TransformData _transform;
};

/// Tweens stepped together. A completed tween leaves the list for its pool, and its next tween joins
/// the end of the list, to start on the next update.
class TweenList : public std::vector<Tween*> {
public:
    void Update(float deltaTime);
    void SendMessage(const std::string& message);
};

} // namespace Plugins::Engine::Tweens
