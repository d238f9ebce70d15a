/*
 * Turns named clip events and the hero's trigger contact into signals that controllers can listen
 * to, and manages the boss's hat and dizzy stars. The constructor wires the clip events once. The
 * stars' flag is shared by ShowStars, HideStars, Update and the fade routine, and tells a
 * finishing fade whether the stars are still wanted.
 */
#include "game/world/big_boss/big_boss_view.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "framework/animation/tweener.h"

namespace Game::Views::Gameplay {

using namespace Corvix::Animation;

BigBossView::BigBossView(Engine::Entity& entity, BigBossViewParts parts, AnimatedCharacterParts animated)
    : WithParts(entity, std::move(parts), animated)
{
    struct Receiver {
        const char* event;
        Engine::Signal<>* signal;
    };
    // The lambda copies the signal pointer, since the receiver list exists only for this loop. The
    // pointers lead to this view's own members.
    for (const auto [event, signal] : {Receiver{"OnPunchDamage", &PunchDamage},
                                       {"OnPunchRelease", &PunchRelease},
                                       {"OnPunchCompleted", &PunchCompleted},
                                       {"OnRageCompleted", &RageCompleted},
                                       {"OnFalling", &Falling}})
        _animationPlayer.Event(event).AddListener(this, [signal] { signal->Invoke(); });
}

void BigBossView::Created()
{
    _starsTransform.SetActive(false);
}

void BigBossView::Update()
{
    if (_isStarsShowed)
        _starsTransform.Rotate({0, _starsRotationSpeed * Engine::Time::DeltaTime(), 0});
}

void BigBossView::SetSkin(const Engine::ObjectTemplate<Engine::Entity>& hat)
{
    if (_activeSkin)
        _activeSkin->DestroyNow();
    // An empty template leaves the head bare and the pointer null, so the next call has nothing to
    // destroy.
    _activeSkin = hat ? &hat.Instantiate(&_skinTransform) : nullptr;
}

void BigBossView::ShowStars()
{
    _isStarsShowed = true;
    _starsTransform.SetActive(true);
    StartRoutine(ScaleStars(0, 1, false));
}

void BigBossView::HideStars(bool immediate)
{
    // Cleared before the fade starts, so the turning stops at once and ScaleStars may deactivate
    // the stars when it ends.
    _isStarsShowed = false;
    // Stars that are already inactive have nothing to fade, so they take the immediate path too.
    if (immediate || !_starsTransform.IsActiveSelf()) {
        _starsTransform.SetActive(false);
        return;
    }
    StartRoutine(ScaleStars(1, 0, true));
}

Engine::Routine BigBossView::ScaleStars(float from, float to, bool deactivate)
{
    _starsTransform.SetLocalScale(Engine::Vec3(from));
    co_await Tweener::TweenUnscaled(_starsShowTime, Easing::QuadOut, [this, from, to](float progress) {
        _starsTransform.SetLocalScale(Engine::Vec3(Engine::LerpUnclamped(from, to, progress)));
    });
    // A show that began during the fade keeps the stars.
    if (deactivate && !_isStarsShowed)
        _starsTransform.SetActive(false);
}

void BigBossView::PlayConfettiFX()
{
    for (Engine::ParticleSystem* confetti : _confettiFx)
        confetti->Play();
}

void BigBossView::TriggerEntered(Engine::Collider& other)
{
    if (other.GetEntity().HasTag("Hero"))
        TriggerEnter.Invoke();
}

void BigBossView::Destroyed()
{
    TriggerEnter.Clear();
}

} // namespace Game::Views::Gameplay
