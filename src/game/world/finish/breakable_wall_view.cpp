/*
 * Shows, hides and winds the record wall and its label. Initialize undoes what an earlier smash
 * left behind, the shrunken label and the advanced clip, so one wall can serve again and again.
 */
#include "game/world/finish/breakable_wall_view.h"

#include "engine/math/numbers.h"
#include "framework/animation/tweener.h"

namespace Game::Views::Gameplay {

using namespace Corvix::Animation;

void BreakableWallView::Initialize(float multiplier, float zPos)
{
    _isVisible = true;
    _multiplierText.text = Engine::FormatPattern("X{0:0.0}", multiplier);
    _multiplierText.GetEntity().SetLocalScale(Engine::Vec3(1));
    Engine::Entity& entity = GetEntity();
    entity.SetActive(true);
    const Engine::Vec3 position = entity.LocalPosition();
    entity.SetLocalPosition({position.x, position.y, zPos});
    if (Engine::AnimationState* state = _animation.State(AnimationName)) {
        // At speed 0 the clip holds still, and only SetAnimationTime moves it on.
        state->SetSpeed(0);
        state->SetTime(0);
        _animation.Play(AnimationName);
    }
    // Ends a ShrinkText left from an earlier smash, which would go on shrinking the new label.
    StopAllRoutines();
}

void BreakableWallView::Hide()
{
    _isVisible = false;
    GetEntity().SetActive(false);
}

void BreakableWallView::SetAnimationTime(float normalizedTime)
{
    if (Engine::AnimationState* state = _animation.State(AnimationName))
        state->SetNormalizedTime(normalizedTime);
}

void BreakableWallView::HideText()
{
    StartRoutine(ShrinkText());
}

Engine::Routine BreakableWallView::ShrinkText()
{
    Engine::Entity& text = _multiplierText.GetEntity();
    // Unscaled, because the label is hidden while the game clock is slowed.
    co_await Tweener::TweenUnscaled(_textHideTime, Easing::SlowBackIn, [&text](float progress) {
        text.SetLocalScale(Engine::Vec3(1 - progress));
    });
}

} // namespace Game::Views::Gameplay
