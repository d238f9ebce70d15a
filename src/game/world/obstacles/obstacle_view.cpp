/*
 * Turns a phase from 0 to 1 into the pose of each kind of obstacle, and reports touches of its
 * parts as signals of the obstacle itself. Created hooks the part triggers and Destroyed clears
 * them. Initialize sets the direction, which the poses of all kinds but ObstacleView_4 read. Kinds
 * that go to and fro fold the phase through GetRewindedTime, while the turning ones multiply it by
 * 360.
 */
#include "game/world/obstacles/obstacle_view.h"

#include "engine/core/time.h"
#include "engine/math/numbers.h"
#include "framework/extensions/transform_extensions.h"

#include <cmath>

namespace Game::Views::Gameplay::Obstacles {

using namespace Corvix::Extensions;
using Engine::Lerp;

ObstacleView::ObstacleView(Engine::Entity& entity, Parts parts) : WithParts(entity, std::move(parts)) {}

void ObstacleView::Created()
{
    for (auto* trigger : _triggers)
        trigger->TriggerEnter.AddListener(this, [this] { LooseTrigger.Invoke(*this); });
    if (_buttonTrigger)
        _buttonTrigger->TriggerEnter.AddListener(this, [this] { ButtonTrigger.Invoke(*this); });
}

void ObstacleView::Destroyed()
{
    LooseTrigger.Clear();
    ButtonTrigger.Clear();
    for (auto* trigger : _triggers)
        trigger->TriggerEnter.Clear();
    if (_buttonTrigger)
        _buttonTrigger->TriggerEnter.Clear();
}

void ObstacleView::Initialize(bool isInverted, bool isTutorialMode)
{
    _isInverted = isInverted;
    if (!_tutorialArrow)
        return;
    _tutorialArrow->SetActive(isTutorialMode);
    SetScaleX(*_tutorialArrow, isInverted ? 1.0f : -1.0f);
}

void ObstacleView::SetEnabled(bool isEnabled)
{
    _isEnabled = isEnabled;
    for (auto* trigger : _triggers)
        trigger->SetEnabled(isEnabled);
}

float ObstacleView::GetRewindedTime(float t)
{
    // 0.25 gives 0.5, 0.5 gives 1, and 0.75 gives 1 - 2 * 0.25 = 0.5.
    return t < 0.5f ? 2 * t : 1 - 2 * std::fmod(t, 0.5f);
}

void ObstacleView_0::UpdatePosition(float phase)
{
    SetLocalRotationY(_transform, Sign() * 360 * phase);
}

void ObstacleView_1::UpdatePosition(float phase)
{
    SetLocalX(_transform, Sign() * Lerp(-OffsetX, OffsetX, GetRewindedTime(phase)));
    // The spin adds up over time, apart from the phase, so the roller turns on while its slide
    // stands still.
    _transform.Rotate({0, RotationSpeed * Engine::Time::UnscaledDeltaTime(), 0});
}

void ObstacleView_2::UpdatePosition(float phase)
{
    const float roll = Lerp(-MaxAngle, MaxAngle, GetRewindedTime(phase));
    SetLocalRotationZ(_transform, _isInverted ? roll : -roll);
}

void ObstacleView_3::UpdatePosition(float phase)
{
    // The two yaws add up to 90 in either case, so the bars turn against each other; inverting
    // moves the quarter turn's lead from the left bar to the right.
    if (_isInverted) {
        SetLocalRotationY(_transformR, 90 - 360 * phase);
        SetLocalRotationY(_transformL, 360 * phase);
    } else {
        SetLocalRotationY(_transformR, -360 * phase);
        SetLocalRotationY(_transformL, 360 * phase + 90);
    }
}

void ObstacleView_4::SetEnabled(bool isEnabled)
{
    ObstacleView::SetEnabled(isEnabled);
    for (auto* renderer : _obstacleRenderers)
        renderer->materials = {isEnabled ? _obstacleNormalMaterial : _obstacleDisabledMaterial};
    _buttonRenderer.materials = {isEnabled ? _buttonNormalMaterial : _buttonDisabledMaterial};
}

void ObstacleView_4::UpdatePosition(float phase)
{
    // Switched on, the arms stand at 90 degrees at phase 0 and 15 at the half. Switched off, each
    // call takes away a tenth of the roll that is left, 90 to 81 to 72.9, whatever the phase.
    const float roll = _isEnabled ? Lerp(90.0f, 15.0f, GetRewindedTime(phase))
                                  : Lerp(GetLocalRotationZ(_transformL), 0.0f, 0.1f);
    SetLocalRotationZ(_transformL, roll);
    SetLocalRotationZ(_transformR, roll);
}

void ObstacleView_5::UpdatePosition(float phase)
{
    const float angle = Lerp(MinAngle, MaxAngle, GetRewindedTime(phase));
    // 30 is MinAngle + MaxAngle, so both axes sweep the same range from opposite ends: -60 against
    // 90, meeting at 15.
    SetLocalRotationZ(_transformL, _isInverted ? angle : 30 - angle);
    SetLocalRotationZ(_transformR, _isInverted ? 30 - angle : angle);
}

void ObstacleView_6::UpdatePosition(float phase)
{
    SetLocalRotationY(_transform, Sign() * 360 * phase);
}

void ObstacleView_7::Initialize(bool isInverted, bool isTutorialMode)
{
    // The base version is not called, so the direction has to be stored here as well.
    _isInverted = isInverted;
    if (_tutorialArrow)
        _tutorialArrow->SetActive(isTutorialMode && !isInverted);
    if (_tutorialArrowForward)
        _tutorialArrowForward->SetActive(isTutorialMode && isInverted);
}

void ObstacleView_7::UpdatePosition(float phase)
{
    const float l = Lerp(-ShiftX, ShiftX, GetRewindedTime(phase));
    // Not inverted, the blades stand 0.35 from the middle at phase 0 and 3.25 at the half. OffsetX
    // is larger than ShiftX, so their centres never cross.
    SetLocalX(_transformL, Sign() * l + OffsetX);
    SetLocalX(_transformR, -Sign() * l - OffsetX);
    const float turn = RotationSpeed * Engine::Time::UnscaledDeltaTime();
    _transformL.Rotate({0, turn, 0});
    _transformR.Rotate({0, -turn, 0});
}

} // namespace Game::Views::Gameplay::Obstacles
