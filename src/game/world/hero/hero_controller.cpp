/*
 * Drives the hero through a level: it turns events into state changes and coroutines, and moves
 * the view in fixed steps. The constructor connects the events; HeroState then decides who owns
 * the hero's position. While Running, OnFixedUpdate steers and advances it; in Locked, the
 * coroutines for walking and being pushed back do. Reaching a boss or chest leads through WalkTo
 * to StartFighting, which picks the fight's mode and announces the fight once the stance is taken.
 * Level, colour and position are shared through the model, so UpdateModel has to follow a move for
 * others to see it.
 */
#include "game/world/hero/hero_controller.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/numbers.h"
#include "engine/physics/physics.h"
#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"
#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/layers.h"
#include "game/data/level_events.h"

#include <cmath>

namespace Game::Controllers::Gameplay {

using namespace Engine;
using namespace Constants;
using DataTypes::Trigger;
namespace Tweener = Corvix::Animation::Tweener;

const uint32_t HeroController::RoadsLayerMask = Game::Layers::Mask(Game::Layers::Roads);

namespace {

/// The share of the finger's sideways travel that moves the hero's target.
constexpr float SteeringFactor = 0.9f;
/// How close, along the road, the hero comes to the guide position before the guide opens.
constexpr float GuideDistance = 7;

/// Waits for the clip to play to its end; a clip that is not registered has nothing to wait for.
Wait WaitForClip(const AnimationState* state)
{
    if (!state)
        return WaitUntil([] { return true; });
    return WaitForEnd(*state);
}

} // namespace

// The listeners that take time start a routine, so several can run side by side, such as steering
// during a colour change.
HeroController::HeroController(Camera& camera, Views::Gameplay::HeroView& view, Models::GameModel& model,
                               Configs::HeroSettings& settings, Configs::RedeemPopupSettings& redeemSettings,
                               Configs::AnimationSettings& animationSettings,
                               Services::CharacterScaleUtil& scaleUtil, Services::ColorUtil& colorUtil)
    : _camera(camera), _view(view), _model(model), _settings(settings), _redeemSettings(redeemSettings),
      _scaleUtil(scaleUtil), _colorUtil(colorUtil)
{
    _view.InitAnimations(animationSettings.HeroAnimationData());
    // Gives each of these fighting clips a transition to the Attack stance.
    for (const Trigger clip : {Trigger::PunchLeft, Trigger::PunchRight, Trigger::Fatality, Trigger::Hurt,
                               Trigger::Retreat, Trigger::DodgeLeft, Trigger::DodgeRight})
        _view.AddAnimationTransition(clip, Trigger::Attack);

    AddListener(LevelEvents::Loaded, &HeroController::ResetState);
    AddListener(LevelEvents::Restart, [this] {
        // Routines go first: a walk or push still running would move the hero again after the
        // reset.
        StopAllRoutines();
        ResetState();
    });
    AddListener(Events::ScreenClicked, [this] {
        if (_model.HeroState == HeroState::Idle)
            StartRunning();
    });
    AddListener(Events::TouchBegan, [this](Vec3) {
        if (_model.HeroState != HeroState::Attack)
            StartRoutine(Steer());
    });
    AddListener(Events::HorisontalMove, [this](float direction) {
        // Only the sign of the direction counts, not its size. This moves the target alone;
        // UpdateMoving brings the hero after it.
        _targetX += (direction > 0 ? _settings.KeyboardRunningSpeedX : -_settings.KeyboardRunningSpeedX) *
                    Time::DeltaTime();
    });
    AddListener(Events::MobCollected, [this](ColorType color) { StartRoutine(CollectMob(color)); });
    AddListener(Events::PainterReached, [this](ColorType color) { StartRoutine(ChangeColor(color)); });
    AddListener(Events::LavaDamage, [this] { StartRoutine(DecreaseScale()); });
    AddListener(Events::LavaEnter, [this] { _view.PlayLavaFx(); });
    AddListener(Events::LavaExit, [this] { _view.StopLavaFx(); });
    AddListener(Events::WallBreak, [this] { StartRoutine(BreakWall()); });
    AddListener(Events::WallSmash, [this](float wallZ) { StartRoutine(PushBack(wallZ)); });
    AddListener(Events::CollideObstacle, [this] {
        StopAllRoutines();
        // A blink cut short must not leave the hero unseen.
        _view.SetRendererEnabled(true);
        StartRoutine(HitObstacle());
    });
    AddListener(Events::BossReached, &HeroController::WalkToBoss);
    AddListener(BigBossEvents::Reached, [this] {
        // The big boss has a fixed distance of its own, while the distances to the boss and the
        // chest grow with the scales of those who meet.
        StartRoutine(WalkTo(_model.BossPosition - Vec3(0, 0, _settings.BigBossOffsetZ), _model.BossPosition));
    });
    AddListener(Events::ChestReached, [this] {
        const float offset = Scale(_model.HeroLevel) * _settings.FightingPositionOffsetZ;
        StartRoutine(WalkTo(_model.ChestPosition - Vec3(0, 0, offset), _model.ChestPosition));
    });
    AddListener(Events::Revive, [this](FailType failType) { StartRoutine(Revive(failType)); });
    AddListener(Events::UpgradeKick, [this] { _view.PlayUpgradeFX(); });
    AddListener(Events::UpgradeMultiplier, [this] { _view.PlayUpgradeFX(); });
    AddListener(Events::HeroLevelChanged, [this] { UpdateScale(true); });
    AddListener(Events::FastCompleteLevel, &HeroController::CompleteAtOnce);
    AddListener(Events::HeroRespawn, &HeroController::Respawn);
    AddListener(Events::ReplaceCharacter, &HeroController::ReplaceCharacter);
    AddListener(LevelEvents::Started, &HeroController::TakeOffSpecialLook);
    _view.FootStep.AddListener(this, [this] { DispatchEvent(Events::FootStep); });
}

void HeroController::ResetState()
{
    // Target and current values are cleared together, or the hero would drift or turn toward the
    // last run's target on its first steps.
    _currentX = _targetX = _currentRotation = _prevPositionX = _targetRotation = 0;
    _roadIndex = 0;
    _model.HeroState = HeroState::Idle;
    _model.HeroColor = ColorType::First;
    _view.ResetState();
    _view.PlayAnimation(Trigger::IdleHero);
    // A gem-rush level keeps the level that its meter gave the hero on loading.
    if (!_model.IsGemRushMode())
        _model.HeroLevel = 0;
    // The size comes after the level is settled, and the model is updated last so that it copies
    // the reset position.
    _view.SetScale(Scale(_model.HeroLevel), true);
    UpdateModel();
}

void HeroController::ReplaceCharacter(int pendantIndex)
{
    // The offer has set the ability already, so the size below is the character's.
    _view.SetSkinMat(_redeemSettings.RedeemInfos.empty() ? nullptr : _redeemSettings.GetMaterial(0).Load());
    _view.SetPendantShow({pendantIndex});
    _isSpecialLook = true;
    UpdateScale(true);
}

void HeroController::TakeOffSpecialLook()
{
    // Every offer ends the last one's ability; a declined one must not leave its look behind.
    if (!_isSpecialLook || _model.CurSpecialAbility != Models::SpecialAbility::None)
        return;
    _isSpecialLook = false;
    _view.SetPendantShow({});
}

void HeroController::UpdateModel()
{
    // This also puts the camera's pointer on the hero, so it must not run while the fight's camera
    // tween moves that pointer; OnFixedUpdate leaves it out in the Attack state.
    _model.HeroPosition = _model.CameraPointerPosition = _view.GetEntity().LocalPosition();
    _model.HeroHeadPosition = _view.CrownPosition();
}

void HeroController::UpdateScale(bool immediate)
{
    _view.SetScale(Scale(_model.HeroLevel), immediate);
    DispatchEvent(Events::ScaleChanded);
}

void HeroController::StartRunning()
{
    // The state is set before Started goes out, so its listeners already see a running hero, and a
    // second click no longer starts a run.
    _model.HeroState = HeroState::Running;
    _view.PlayAnimation(Trigger::Running);
    DispatchEvent(LevelEvents::Started);
}

void HeroController::StartFighting()
{
    _model.HeroState = HeroState::Attack;
    // The first level is always won. Otherwise the levels decide: with a boss at 20 and a share of
    // 0.5, a hero at 20 or more is Winner, 10 to 19 is AlmostLoose, and below 10 is Looser.
    if (_model.Level == 0 || _model.HeroLevel >= _model.BossLevel)
        _model.FightingMode = FightingMode::Winner;
    else if (_settings.MinBossScaleForWin * static_cast<float>(_model.BossLevel) <=
             static_cast<float>(_model.HeroLevel))
        _model.FightingMode = FightingMode::AlmostLoose;
    else
        _model.FightingMode = FightingMode::Looser;
    // The camera routine reads its start and the hero's place from the model, so they must be
    // current before it starts.
    UpdateModel();
    StartRoutine(MoveCameraToFigtingPosition(0.5f));
    StartRoutine(TakeStance());
}

Routine HeroController::TakeStance()
{
    // StartFighting is announced only after the fade into the stance has finished.
    co_await _view.FadeToAnimation(Trigger::Attack);
    DispatchEvent(Events::StartFighting);
}

Routine HeroController::MoveCameraToFigtingPosition(float duration)
{
    const Vec3 start = _model.CameraPointerPosition;
    const Vec3 target = _model.IsGemRushMode() ? _model.ChestPosition : _model.BossPosition;
    // The camera settles halfway between the two: a hero at z 100 and a boss at 110 give 105. In
    // big boss mode it goes all the way to the target.
    const Vec3 end =
        _model.IsBigBossMode() ? target : _model.HeroPosition + (target - _model.HeroPosition) / 2.0f;
    co_await Tweener::Tween(
        duration, [this, start, end](float p) { _model.CameraPointerPosition = Lerp(start, end, p); });
}

float HeroController::GetBossOffset() const
{
    // The mean of both scales sets the distance: scales 1 and 3 with a setting of 2 give 4.
    return (Scale(_model.HeroLevel) + Scale(_model.BossLevel)) * 0.5f * _settings.FightingPositionOffsetZ;
}

Vec3 HeroController::GetTouchPosition() const
{
    const std::span<const Touch> touches = Input::Touches();
    // The first touch wins; the mouse serves only when there is no touch.
    const Vec2 at = touches.empty() ? Input::MousePosition() : touches.front().position;
    return {at.x, at.y, 0};
}

Vec3 HeroController::GetWorldTouchPosition() const
{
    const Vec3 screen = GetTouchPosition();
    // The point is taken at the hero's depth from the camera, so that the finger's travel on the
    // screen matches travel in the hero's plane.
    const float depth = _view.GetEntity().Position().z - _camera.GetEntity().Position().z;
    return _camera.ScreenToWorldPoint({screen.x, screen.y, depth});
}

// Steering is relative: the hero follows the finger's travel since the last frame, not its place,
// so a touch anywhere on the screen does not make it jump. The routine lasts for one press.
Routine HeroController::Steer()
{
    Vec3 from = GetWorldTouchPosition();
    while (true) {
        const bool isPressed = Input::IsHeld(Key::Mouse) || !Input::Touches().empty();
        if (!isPressed || _model.HeroState == HeroState::Attack) {
            // On release the target becomes the hero's present x, so it stops at once instead of
            // gliding on to the old target.
            _targetX = _view.GetEntity().LocalPosition().x;
            co_return;
        }
        const Vec3 to = GetWorldTouchPosition();
        // A point the camera cannot convert moves nothing.
        if (std::isfinite(to.x) && std::isfinite(from.x))
            _targetX += (to.x - from.x) * SteeringFactor;
        // This has to advance on each frame, or the same travel would be added again.
        from = to;
        co_await NextFrame();
    }
}

void HeroController::OnFixedUpdate()
{
    // Rotation follows movement because it is worked out from the change in x, and the model is
    // updated last to publish the finished step. In Revive the hero is only published; in Locked
    // only its yaw is updated while a routine moves it. Other states do nothing here.
    switch (_model.HeroState) {
    case HeroState::Running:
        UpdateMoving();
        UpdateVerticalPosition();
        UpdateRotation();
        UpdateModel();
        break;
    case HeroState::Revive: UpdateModel(); break;
    case HeroState::Locked: UpdateRotation(); break;
    default: break;
    }
}

void HeroController::UpdateMoving()
{
    const float dt = Time::PhysicsStep();
    const float z = _view.GetEntity().LocalPosition().z;
    const auto& roads = _model.RoadPositions;
    bool isOnRoad = false;
    // The search begins at the last road found, since the hero runs toward greater z; the list
    // must therefore be in order along z. Where two roads meet, the earlier one wins. Between
    // roads the index stays as it was.
    for (size_t i = static_cast<size_t>(std::max(_roadIndex, 0)); i < roads.size(); ++i)
        if (roads[i].StartZ <= z && z <= roads[i].EndZ) {
            _roadIndex = static_cast<int>(i);
            isOnRoad = true;
            break;
        }
    const float limit = _settings.MaxMoveOffsetX;
    // A road with a height difference limits the target itself, from the hero's present x and
    // width; elsewhere the same limit holds on both sides.
    if (isOnRoad && roads[static_cast<size_t>(_roadIndex)].HasHeightDifference)
        _targetX = roads[static_cast<size_t>(_roadIndex)].Clamp(_currentX, _targetX,
                                                                _view.GetEntity().LocalScale().x);
    else
        _targetX = Clamp(_targetX, -limit, limit);

    // Two limits work together: the lerp eases the hero in and the speed caps each step. From 0
    // toward 2 with a lerp of 0.25 the aim is 0.5, but a cap of 0.2 per step moves it only to 0.2.
    const float aim = Lerp(_currentX, _targetX, _settings.RunningLerpX);
    _currentX = MoveTowards(_currentX, aim, _settings.RunningSpeedX * dt);

    float speed = _model.HeroSpeed * _settings.SpeedScale;
    // Multipliers compound: two of 0.5 leave a quarter of the speed.
    for (const auto& multiplier : _model.HeroSpeedMultipliers)
        speed *= multiplier->Value;
    _model.HeroMovingDelta = speed * dt;
    _view.MoveZ(_model.HeroMovingDelta);
    _view.SetPositionX(_currentX);
}

void HeroController::UpdateVerticalPosition()
{
    // The ray starts RaycastDistance above zero and is just as long, so it reaches down to y = 0.
    // The road's height is what remains: a start at 50 and a hit after 48 give 2. Without a hit
    // the hero stands at 0.
    const Vec3 from{_model.HeroPosition.x, RaycastDistance, _model.HeroPosition.z};
    const auto hit = Physics::Raycast(from, {0, -1, 0}, RaycastDistance, RoadsLayerMask);
    _view.SetPositionY(hit ? RaycastDistance - hit->distance : 0);
}

void HeroController::UpdateRotation()
{
    const float x = _view.Position().x;
    const float offset = _settings.RotationOffsetX;
    // The step's sideways travel becomes a share of the full yaw: 0.05 with an offset of 0.1 and a
    // maximum of 30 degrees gives 15. The clamp keeps a faster step from turning the hero beyond
    // the maximum.
    const float d = Clamp(x - _prevPositionX, -offset, offset);
    // Stores the real x, not the clamped travel, so the next step measures from where the hero is.
    _prevPositionX = x;
    // With no travel that gives the full yaw, the hero never turns.
    _targetRotation = DivideOr(d, offset, 0) * _settings.MaxRotationY;
    if (_currentRotation != _targetRotation) {
        _currentRotation = LerpAngle(_currentRotation, _targetRotation, _settings.RotationLerpSpeed);
        _view.SetRotationY(_currentRotation);
    }
}

Routine HeroController::CollectMob(ColorType color)
{
    // A mob of the hero's colour raises the level. In rage mode one of another colour still counts
    // as collected but leaves the level alone; otherwise it costs a level.
    if (color == _model.HeroColor) {
        if (_model.IsRageMode)
            _view.PlayChangeColorFx(color);
        else
            _view.PlayCollectMobFx(color);
        ++_model.MobsCollected;
        ++_model.HeroLevel;
        DispatchEvent(Events::MobCollected2);
        DispatchEvent(Events::ScaleIncreased);
        UpdateScale(false);
        co_await _view.PlayIncreaseScaleFX();
    } else if (_model.IsRageMode) {
        ++_model.MobsCollected;
        DispatchEvent(Events::MobCollected2);
    } else {
        co_await DecreaseScale();
    }
}

Routine HeroController::DecreaseScale()
{
    // The level stops at 0, but the event and the effect follow even then.
    if (_model.HeroLevel > 0) {
        --_model.HeroLevel;
        UpdateScale(false);
    }
    DispatchEvent(Events::ScaleDecreased);
    co_await _view.PlayDecreaseScaleFX(true);
}

Routine HeroController::ChangeColor(ColorType color)
{
    // The colour counts at once and only the look is tweened, so mobs met during the change are
    // already judged by the new colour.
    _model.HeroColor = color;
    _view.PlayChangeColorFx(color);
    DispatchEvent(Events::ColorChanged);
    co_await _view.ChangeColorRoutine(_colorUtil.GetColorValue(color), _settings.ColorTweenTime);
}

Routine HeroController::BreakWall()
{
    co_await WaitForClip(_view.PlayAnimation(Trigger::Push));
    _view.PlayAnimation(Trigger::Running);
    co_await WaitSeconds(_settings.AfterWallScaleDelay);
    // No level is changed here: the hero takes the size of whatever level the model holds after
    // the delay.
    UpdateScale(false);
    co_await _view.PlayDecreaseScaleFX(false);
}

Routine HeroController::PushBack(float wallZ)
{
    // Locked stops the fixed step from advancing the hero, which would fight the tween below over
    // z.
    _model.HeroState = HeroState::Locked;
    _model.IsHeroBeaten = true;
    const float start = _view.Position().z;
    co_await Tweener::TweenUnscaled(_settings.WallSmashDuration, [this, start, wallZ](float p) {
        _view.SetPositionZ(Lerp(start, wallZ, p));
    });
    // Collisions stay off until Revive switches them on again.
    _view.DisableCollides();
    co_await Fall(FailType::Wall);
}

Routine HeroController::Fall(FailType failType)
{
    // The failure is announced only after the fall has played out.
    co_await WaitForClip(_view.PlayAnimation(Trigger::Fall));
    DispatchEvent(Events::LevelFailed, failType);
}

Routine HeroController::HitObstacle()
{
    // Even where obstacles are not lethal, a hero at level 0 has nothing left to lose and falls.
    if (!_settings.IsNonLethalObstacles || _model.HeroLevel < 1) {
        _model.HeroState = HeroState::Locked;
        _model.IsHeroBeaten = true;
        co_await Fall(FailType::Obstacle);
        co_return;
    }
    // Rounding down makes a hit cost at least one level whenever the damage is above zero: at 0.5
    // a level of 5 becomes 2, and 1 becomes 0, so the next hit is fatal.
    _model.HeroLevel =
        FloorToInt((1 - _settings.ObstacleDamagePercent) * static_cast<float>(_model.HeroLevel));
    UpdateScale(false);
    _view.PlayDamageFX();
    // Started on its own, so that the blink runs alongside the shrinking effect.
    StartRoutine(Blink());
    DispatchEvent(Events::CameraShake, 3.0f);
    co_await _view.PlayDecreaseScaleFX(true);
}

Routine HeroController::Blink()
{
    // The step is a share of the whole blink, not a time: 0.25 gives shown, hidden, shown, hidden.
    const float step = _settings.BlinkStep;
    co_await Tweener::TweenUnscaled(_settings.BlinkDuration, [this, step](float p) {
        // A phase of no length would never show the hero: it stays shown instead.
        _view.SetRendererEnabled(step <= 0 || FloorToInt(p / step) % 2 == 0);
    });
    // The last phase can be a hidden one, as with a step of 1, so the hero is shown again
    // explicitly.
    _view.SetRendererEnabled(true);
    DispatchEvent(Events::BlinkFinished);
}

void HeroController::WalkToBoss()
{
    StartRoutine(WalkTo(_model.BossPosition - Vec3(0, 0, GetBossOffset()), _model.BossPosition));
}

Routine HeroController::WalkTo(Vec3 end, Vec3 lookAt)
{
    _model.HeroState = HeroState::Locked;
    const Vec3 start = _view.GetEntity().LocalPosition();
    // Only the distance along z sets the time: 6 units at speed 3 take 2 seconds, and any sideways
    // shift is spread over the same time. A speed of zero gives 0 and so an instant arrival.
    _view.LookAt(lookAt);
    // The speed multipliers of walls, lava and rage do not slow the walk.
    const float duration = DivideOr(end.z - start.z, _model.HeroSpeed * _settings.SpeedScale, 0);
    co_await Tweener::Tween(duration, [this, start, end](float p) {
        _view.SetPosition(Lerp(start, end, p));
        // The fixed step does not publish the position while the hero is Locked, so the walk does
        // it itself.
        UpdateModel();
    });
    // Already there, or no speed to walk with: it steps to its place at once.
    if (duration <= 0) {
        _view.SetPosition(end);
        UpdateModel();
    }
    // The fight begins before the hero has turned back to yaw 0; both go on together.
    StartFighting();
    const float yaw = _view.GetRotationY();
    co_await Tweener::Tween(_settings.ResetRotationTime,
                            [this, yaw](float p) { _view.SetRotationY(LerpAngle(yaw, 0, p)); });
}

Routine HeroController::Revive(FailType failType)
{
    _model.HeroState = HeroState::Revive;
    _model.IsHeroBeaten = false;
    _view.EnableCollides();
    _view.PlayUpgradeFX();
    // A boss defeat brings the hero back at its maximum level, and never lowers one that is
    // already there.
    if (failType == FailType::Boss && _model.HeroLevel < _model.HeroMaxLevel) {
        _model.HeroLevel = _model.HeroMaxLevel;
        UpdateScale(false);
    }
    co_await WaitForClip(_view.PlayAnimation(Trigger::GettingUp));
    // After a wall or an obstacle the run goes on. Any other failure returns the hero to its
    // stance and ends the fight with an instant kill.
    if (failType == FailType::Wall || failType == FailType::Obstacle) {
        _view.PlayAnimation(Trigger::Running);
        _model.HeroState = HeroState::Running;
    } else {
        co_await _view.FadeToAnimation(Trigger::Attack);
        DispatchEvent(Events::InstantKill);
    }
}

// Skips the road: only z changes, to the usual distance from the boss, and the fight starts
// without a walk. The kill waits 0.5 seconds, as long as the camera's move in StartFighting.
void HeroController::CompleteAtOnce()
{
    UpdateScale(false);
    Vec3 position = _view.GetEntity().LocalPosition();
    // The distance depends on the hero's level in the model, not on the size that the view shows
    // at the moment.
    position.z = _model.BossPosition.z - GetBossOffset();
    _view.GetEntity().SetLocalPosition(position);
    StartFighting();
    DelayedCall(0.5f, [this] { DispatchEvent(Events::InstantKill); });
}

void HeroController::Respawn()
{
    _view.PlayAnimation(Trigger::Fall);
    WalkToBoss();
}

void HeroController::OnUpdate(float deltaTime)
{
    Controller::OnUpdate(deltaTime);
    if (_model.IsGemRushMode())
        return;
    const bool isNear = std::abs(_model.HeroPosition.z - _model.GuidePosition1) < GuideDistance;
    if (_model.Level == 5 && !_model.HasGuide1 && isNear) {
        // The flag is set in the same frame as the popup, or the guide would open again on each
        // frame spent near the position. Each guide belongs to one level.
        _model.HasGuide1 = true;
        DispatchEvent(Events::PopupGuide, 0);
    } else if (_model.Level == 6 && !_model.HasGuide2 && isNear) {
        _model.HasGuide2 = true;
        DispatchEvent(Events::PopupGuide, 1);
    }
}

} // namespace Game::Controllers::Gameplay
