/*
 * Runs the finish as a chain of events: HeroFatality lays out the tiles and the wall,
 * HeroFatalityCompleted starts Fly, and the delayed BossStartFlying that Fly sends starts
 * MoveSegments beside it. ShowTrack has to run first, as it sets the highest multiplier and the
 * tile counts that the routines read. Fly moves the boss and the camera pointer, while
 * MoveSegments follows the boss's head and the camera to light and move the pooled tiles.
 * LevelEvents::Completed, sent at the end of Fly, stops both routines; a load or restart also
 * hides the track.
 */
#include "game/world/finish/finish_track_controller.h"

#include "engine/core/time.h"
#include "engine/math/numbers.h"
#include "framework/animation/tweener.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

#include <algorithm>

namespace Game::Controllers::Gameplay {

using namespace Corvix::Animation;
using Constants::Events;
using Constants::LevelEvents;
using DataTypes::Trigger;
using Engine::Vec3;

namespace {

/// Along one axis only.
void SetLocalZ(Engine::Entity& entity, float z)
{
    const Vec3 position = entity.LocalPosition();
    entity.SetLocalPosition({position.x, position.y, z});
}

/// The colour of a segment by its place among all of them; the first one's colour with none.
Engine::Color SegmentColor(const Engine::Gradient& gradient, int index, int total)
{
    // Tile 5 of 20 takes the gradient at 0.25 and the last tile takes 0.95, so the gradient's very
    // end is not reached.
    return gradient.Evaluate(Engine::DivideOr(static_cast<float>(index), static_cast<float>(total), 0));
}

} // namespace

FinishTrackController::FinishTrackController(Engine::Camera& camera, Views::Gameplay::LevelView& levelView,
                                             Views::Gameplay::BossView& bossView,
                                             std::vector<Views::Gameplay::FinishSegmentView*>& segments,
                                             Models::GameModel& model, Configs::FinishTrackSettings& settings,
                                             Services::UpgradeUtil& upgradeUtil,
                                             Services::CharacterScaleUtil& scaleUtil)
    : _camera(camera), _bossView(bossView), _model(model), _settings(settings), _upgradeUtil(upgradeUtil),
      _scaleUtil(scaleUtil), _segments(segments),
      _container(levelView.GetEntity().AddChild("FinishTrack", {0, settings.BossOffset.y, 0}))
{
    _bossView.Falling.AddListener(this, &FinishTrackController::PlaySmokeEffect);
    _bossView.FallingCompleted.AddListener(this, &FinishTrackController::OnFallingCompleted);
    _bossView.WallSmash.AddListener(this, &FinishTrackController::OnWallSmash);

    AddListener(LevelEvents::Loaded, &FinishTrackController::Reset);
    AddListener(LevelEvents::Restart, &FinishTrackController::Reset);
    AddListener(LevelEvents::Completed, [this] { StopAllRoutines(); });
    AddListener(Events::HeroFatality, &FinishTrackController::ShowTrack);
    AddListener(Events::BossStartFlying, &FinishTrackController::OnBossStartFlying);
    AddListener(Events::HeroFatalityCompleted, [this] { StartRoutine(Fly()); });
}

void FinishTrackController::OnInitialized()
{
    // Without templates the pool stays empty and _wallView null; ShowTrack then counts no visible
    // tiles and skips the wall.
    if (!_settings.IsLoaded()) {
        LogError("The finish track's templates are not set");
        return;
    }
    for (int i = 0; i < _settings.MaxSegments; ++i) {
        Views::Gameplay::FinishSegmentView& segment = _settings.SegmentTemplate.Instantiate(&_container);
        segment.GetEntity().SetActive(false);
        _segments.push_back(&segment);
    }
    _wallView = &_settings.WallTemplate.Instantiate(&_container);
    _wallView->GetEntity().SetActive(false);
}

void FinishTrackController::OnDisabled()
{
    HideTrack();
}

void FinishTrackController::Reset()
{
    _model.ActiveMultiplier = 1;
    StopAllRoutines();
    HideTrack();
}

// With an increment of 0.1 and a maximum of 2.0 the tile count is (0.1 + 2.0 - 1) / 0.1 = 11:
// tiles X1.0 to X2.0, then the wall labelled X2.1. Rounding absorbs the float error of the
// division.
void FinishTrackController::ShowTrack()
{
    const float inc = _upgradeUtil.MultiplierIncrementValue();
    _maxMultiplier = _upgradeUtil.GetMultiplier(_model.MultiplierLevel);
    SetLocalZ(_container, _model.BossPosition.z + _settings.BossOffset.z);
    // No increment gives no segment, rather than a count that is not a number.
    _totalSegments = std::max(0, Engine::RoundToInt(Engine::DivideOr(inc + _maxMultiplier - 1, inc, 0)));
    // A track longer than the pool shows just the pool's tiles at first; MoveSegments supplies the
    // rest as the camera advances.
    _visibleSegments = std::min(_totalSegments, static_cast<int>(_segments.size()));
    for (int i = 0; i < _visibleSegments; ++i) {
        Views::Gameplay::FinishSegmentView& segment = *_segments[static_cast<size_t>(i)];
        SetLocalZ(segment.GetEntity(), _settings.SegmentSize * static_cast<float>(i));
        segment.GetEntity().SetActive(true);
        segment.SetColor(SegmentColor(_settings.GrayGradient, i, _totalSegments), true);
        segment.SetMultiplier(inc * static_cast<float>(i) + 1);
    }
    if (_wallView) {
        // Placed by the full count, not the visible one, so the wall stands at its true distance
        // from the start.
        SetLocalZ(_wallView->GetEntity(), _settings.SegmentSize * static_cast<float>(_totalSegments));
        _wallView->GetEntity().SetActive(true);
        _wallView->SetMultiplier(inc + _maxMultiplier);
    }
}

void FinishTrackController::HideTrack()
{
    for (Views::Gameplay::FinishSegmentView* segment : _segments)
        segment->GetEntity().SetActive(false);
    if (_wallView)
        _wallView->GetEntity().SetActive(false);
}

// Runs at Falling and again at FallingCompleted; the second call gives the smoke its full duration
// afresh.
void FinishTrackController::PlaySmokeEffect()
{
    _isSmokeEnabled = true;
    _smokeTimer = _settings.SmokeEffectDuration;
    _bossView.PlaySmokeEffect();
}

void FinishTrackController::OnUpdate(float /*deltaTime*/)
{
    if (!_isSmokeEnabled)
        return;
    if (_smokeTimer <= 0) {
        _isSmokeEnabled = false;
        _bossView.StopSmokeEffect();
    }
    _bossView.UpdateSmokePosition();
    _smokeTimer -= Engine::Time::UnscaledDeltaTime();
}

void FinishTrackController::OnFallingCompleted()
{
    _bossView.PlayFinishEffects();
    PlaySmokeEffect();
    DispatchEvent(Events::BossCompleteFlying);
    DispatchEvent(Events::Firework);
}

void FinishTrackController::OnWallSmash()
{
    DispatchEvent(Events::CameraShake, 2.0f);
    DispatchEvent(Events::FinishWallReached);
}

Engine::Routine FinishTrackController::Fly()
{
    _bossView.PlayAnimation(Trigger::FlyingStart);
    DispatchEventWithDelay(_settings.FlyingCameraDelay, Events::BossStartFlying);
    co_await Engine::WaitSeconds(_settings.FlyingDelay);

    // At level 30 of 60, with power 50 and a PowerBase of 80, the kick gets 0.5 * 80 = 40: the
    // base lifts a weak hero, but the size share still scales it.
    const float sizeShare =
        Engine::Clamp01(static_cast<float>(_model.HeroLevel) / static_cast<float>(_model.HeroMaxLevel));
    const float power = sizeShare * std::max(_model.HeroPower, _settings.PowerBase);
    const float target = _upgradeUtil.GetTargetMultiplier(_model.KickLevel, power);
    // A target of 3.4 on a track up to 3.0 flies as 3.0 and counts as reaching the wall; a target
    // of exactly 3.0 does not.
    const float multiplier = std::min(target, _maxMultiplier);
    const bool wallReached = target > _maxMultiplier;

    const float distance = _upgradeUtil.GetFlyingDistance(multiplier, _settings.SegmentSize);
    const float flyingDuration =
        _settings.FlyingDurationRange.Clamp(distance * _settings.FlyingDurationByMeter);
    const Engine::Curve curve = wallReached ? _settings.WallCurve : _settings.NormalCurve;
    const Configs::RagdollPreset preset = wallReached
                                              ? _settings.GetWallRagdollPreset(_ragdollPresetIndex)
                                              : _settings.GetRagdollPreset(distance, _ragdollPresetIndex);

    Engine::Entity& boss = _bossView.GetEntity();
    const Vec3 start = boss.LocalPosition();
    const Vec3 end(0, _settings.BossOffset.y, start.z + _settings.BossOffset.z + distance);

    // In the first regular level, and for a boss past BossLevelForMaxScale, the boss changes in
    // flight to the size of BossLevelForMaxScale. Otherwise it keeps its size, and endScale just
    // serves to measure the landing clip.
    bool isScaleChanged =
        (_model.IsRegularLevel() && _model.Level == 0) || _model.BossLevel > _settings.BossLevelForMaxScale;
    const float startScale = boss.LocalScale().x;
    const float endScale =
        _scaleUtil.GetBossScale(isScaleChanged ? _settings.BossLevelForMaxScale : _model.BossLevel);

    // The flight stops short by the clip's Distance at the boss's final size: with end.z 100,
    // Distance 8 and scale 1.5 it ends at 88. When that falls behind the start, the landing point
    // becomes the start and the size is left alone.
    float maxRagdollZ = end.z - preset.Distance * endScale;
    if (maxRagdollZ < start.z) {
        maxRagdollZ = start.z;
        isScaleChanged = false;
    }
    _ragdollPresetIndex += 1;

    if (flyingDuration >= _settings.FlyingWindFromDuration) {
        DispatchEvent(Events::BossLongDistanceFlying);
        _bossView.PlayWindEffect();
    }

    bool isLanding = false;
    float remainingTime = 0;
    // Starts the clip while the tween may still be running, and notes how much of the tween is
    // left: 4 s at progress 0.75 leaves 1 s, so a 3 s clip needs 2 s more after the tween.
    const auto beginLanding = [&](float progress) {
        isLanding = true;
        _bossView.PlayRagdollAnimation(preset.AnimationClip, preset.Speed);
        _bossView.StopWindEffect();
        remainingTime = flyingDuration * (1 - progress);
        if (wallReached)
            DispatchEvent(Events::BossSwitchedToRagdoll);
    };
    co_await Tweener::Tween(flyingDuration, [&](float progress) {
        const float y = std::lerp(0.0f, end.y, progress);
        const float z = std::min(std::lerp(start.z, end.z, curve.Evaluate(progress)), maxRagdollZ);
        if (isScaleChanged) {
            // A flight that lands where it starts keeps the size it starts with.
            const float share = Engine::Clamp01(Engine::DivideOr(z - start.z, maxRagdollZ - start.z, 0));
            _bossView.SetScale(std::lerp(startScale, endScale, share));
        }
        // Once the landing has begun the boss's position is left alone, and the camera pointer
        // follows PlevisPosition instead. The step that begins it still goes on to place the boss
        // at maxRagdollZ.
        if (isLanding) {
            _model.CameraPointerPosition.z = _bossView.PlevisPosition().z;
            return;
        }
        if (z >= maxRagdollZ)
            beginLanding(progress);
        boss.SetLocalPosition({start.x, y, z});
        _model.CameraPointerPosition.z = z;
    });
    // A flight of no length has had no step to land in.
    if (!isLanding)
        beginLanding(1);

    if (preset.Duration - remainingTime > 0)
        co_await Tweener::Tween(preset.Duration - remainingTime, [this](float /*progress*/) {
            _model.CameraPointerPosition.z = _bossView.PlevisPosition().z;
        });
    // Set before the event so that its listeners can read it. The constructor's listener also
    // stops this routine, so no work may follow the dispatch.
    _model.IsWallWasReached = wallReached;
    DispatchEvent(LevelEvents::Completed);
}

void FinishTrackController::OnBossStartFlying()
{
    _bossView.SetBoundsSize(100);
    StartRoutine(MoveSegments());
}

// Has no end of its own and relies on StopAllRoutines. A moved tile turns gray again, so that it
// lights and counts anew under its next number.
Engine::Routine FinishTrackController::MoveSegments()
{
    const float step = _upgradeUtil.MultiplierIncrementValue();
    const float zero = _container.LocalPosition().z;
    float maxVisiblePosition = _settings.SegmentSize * static_cast<float>(_settings.MaxSegments);
    // The number on the last visible tile: 10 tiles in steps of 0.1 end at 0.1 * 9 + 1 = 1.9.
    float maxVisibleMultiplier = step * static_cast<float>(_visibleSegments - 1) + 1;
    int indexOffset = 0;
    while (true) {
        if (_maxMultiplier - maxVisibleMultiplier > 0.1f && !_segments.empty()) {
            const float cameraZ = _camera.GetEntity().Position().z;
            // With the far end at 60, the camera 25 past the start and a CullingDistance of 40, 60
            // - 25 = 35 is too near and a tile 6 long is moved; 66 - 25 = 41 then ends the loop.
            while (maxVisiblePosition - (cameraZ - zero) < _settings.CullingDistance &&
                   _maxMultiplier - maxVisibleMultiplier > 0.1f) {
                maxVisibleMultiplier += step;
                // Moving the front tile to the back keeps _segments sorted along the track, which
                // the break in the lighting loop below depends on.
                Views::Gameplay::FinishSegmentView* segment = _segments.front();
                _segments.erase(_segments.begin());
                // The index counts along the whole track: with 10 visible and 3 already moved, the
                // next tile is number 13, counting from 0.
                segment->SetColor(
                    SegmentColor(_settings.GrayGradient, _visibleSegments + indexOffset, _totalSegments),
                    true);
                segment->SetMultiplier(maxVisibleMultiplier);
                SetLocalZ(segment->GetEntity(), maxVisiblePosition);
                _segments.push_back(segment);
                indexOffset += 1;
                maxVisiblePosition += _settings.SegmentSize;
            }
        }
        const float headZ = _bossView.HeadPosition().z;
        for (int i = 0; i < _visibleSegments; ++i) {
            Views::Gameplay::FinishSegmentView& segment = *_segments[static_cast<size_t>(i)];
            if (!(headZ - zero > segment.GetEntity().LocalPosition().z))
                break;
            // The gray flag lets a tile be lit and counted once per number. After 3 moves
            // _segments[0] is tile 3 of the track, hence i + indexOffset.
            if (segment.IsGrayScale()) {
                segment.SetColor(SegmentColor(_settings.ColorGradient, i + indexOffset, _totalSegments),
                                 false);
                _model.ActiveMultiplier = std::max(_model.ActiveMultiplier, segment.Multiplier());
                _model.LastMaxMultiplier = std::max(_model.LastMaxMultiplier, segment.Multiplier());
            }
        }
        co_await Engine::NextFrame();
    }
}

} // namespace Game::Controllers::Gameplay
