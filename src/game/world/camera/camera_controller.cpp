/*
 * Turns gameplay events into camera changes and feeds the view each frame from the model. Most
 * events simply make one camera live through a table set up in the constructor; the fight events
 * also reframe their camera by the fighters' level before it goes live. Those reframings run as
 * routines of this controller, so a reset can stop them. The per-frame update places the camera
 * pointer and works out the running camera's offset, whichever camera is live.
 */
#include "game/world/camera/camera_controller.h"

#include "engine/math/numbers.h"
#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Game::Controllers::Gameplay {
namespace {

using Constants::BigBossEvents;
using Constants::Events;
using Constants::FailType;
using Constants::GameCameraType;
using Constants::LevelEvents;

/// A ratio of 0 when the divisor is 0 or the result is not a number, so that no NaN reaches a camera.
float SafeRatio(float dividend, float divisor)
{
    const float ratio = Engine::DivideOr(dividend, divisor, 0);
    return std::isfinite(ratio) ? ratio : 0;
}

} // namespace

CameraController::CameraController(Views::Gameplay::CameraView& view, Engine::Camera& camera,
                                   Models::GameModel& model, Configs::CameraSettings& settings)
    : _view(view), _camera(camera), _model(model), _settings(settings)
{
    // Holds only events without arguments whose camera needs no further preparation. BossReached
    // makes the fight camera live with the framing it last had, and StartFighting then reframes it
    // by level.
    const std::pair<const Corvix::Essence::CorvixEvent<>*, GameCameraType> table[] = {
        {&LevelEvents::Next, GameCameraType::Idle},
        {&LevelEvents::Started, GameCameraType::Running},
        {&Events::BlinkFinished, GameCameraType::Running},
        {&Events::BossReached, GameCameraType::Fighting},
        {&Events::BossStartFlying, GameCameraType::FinishTrack},
        {&Events::BossCompleteFlying, GameCameraType::Wall},
        {&Events::WallReached, GameCameraType::Wall},
        {&Events::WallPassed, GameCameraType::Running},
        {&Events::CollideObstacle, GameCameraType::Wall},
        {&Events::ChestReached, GameCameraType::GemRush},
        {&Events::GemRushCompleted, GameCameraType::ChestOpen},
        {&Events::BreakableWallEnter, GameCameraType::WallBreaking},
        {&Events::BreakableWallExit, GameCameraType::FinishTrack},
        {&BigBossEvents::Reached, GameCameraType::BigBoss},
        {&BigBossEvents::Beaten, GameCameraType::BigBossBeaten},
        {&Events::HeroBigFatality, GameCameraType::BigBossDefeated},
        {&BigBossEvents::Victory, GameCameraType::BigBossVictory},
        {&Events::DodgeCompleted, GameCameraType::BigBoss},
        {&Events::DodgeStart, GameCameraType::Dodge},
    };
    for (const auto& [key, type] : table)
        _cameraByEvent[key] = type;

    std::array<float, 32> distances{};
    const float distance = _settings.ObjectsCullingDistance;
    distances[0] = distance;
    // The bounds are clamped to 0 and 31 to stay inside the 32 entries: a range of 8 to 40 fills 8
    // to 31. If the minimum lies above the maximum the loop does not run, and only layer 0 gets
    // the distance.
    for (int layer = std::max(_settings.MinCullingLayer, 0); layer <= std::min(_settings.MaxCullingLayer, 31);
         ++layer)
        distances[static_cast<size_t>(layer)] = distance;
    _camera.layerCullDistances = distances;

    AddListener(LevelEvents::Loaded, &CameraController::Reset);
    AddListener(LevelEvents::Restart, &CameraController::Reset);
    AddListener(Events::StartFighting, [this] {
        // Other kinds of level get no reframing from this event.
        if (_model.IsRegularLevel())
            ChangeComposedCamera(GameCameraType::Fighting, std::max(_model.HeroLevel, _model.BossLevel),
                                 _settings.FightingCameraPreset);
    });
    AddListener(Events::HeroFatality, [this] {
        ChangeComposedCamera(GameCameraType::HeroFatality, std::max(_model.HeroLevel, _model.BossLevel),
                             _settings.HeroFatalityCameraPreset);
    });
    AddListener(Events::BossVictory, [this](Engine::Entity* boss) {
        // The Losing camera gets the boss as its target before it goes live, so that the blend
        // heads for the right place from its first frame.
        _view.SetCameraPointer(GameCameraType::Losing, boss);
        ChangeComposedCamera(GameCameraType::Losing, _model.BossLevel, _settings.LoosingCameraPreset);
    });
    AddListener(Events::BossFatality, [this] {
        ChangeComposedCamera(GameCameraType::BossFatality, std::max(_model.HeroLevel, _model.BossLevel),
                             _settings.BossFatalityCameraPreset);
    });
    AddListener(Events::CameraShake, [this](float force) { _view.Shake(force); });
    AddListener(Events::Revive, &CameraController::OnRevive);

    // The type is captured by value because the table is local to the constructor, while the
    // listeners live on after it.
    for (const auto& [key, type] : table)
        AddListener(*key, [this, type] { _view.ChangeCamera(type); });
}

void CameraController::Reset()
{
    _model.CameraPointerRotation = Engine::Quat{1, 0, 0, 0};
    // Starts the height at the low end of the range; otherwise the new run would begin by easing
    // away from the last run's offset.
    _yOffset = _settings.RunningOffsetRangeY.GetValueByPosition(0);
    // Ends reframings still under way, so that they do not go on changing a camera after the
    // restart.
    StopAllRoutines();
    _view.SetCameraPoisition(GameCameraType::Idle, _model.IsGemRushMode() ? _settings.GemRushIdlePosition
                                                                          : _settings.DefaultIdlePosition);
    _view.ChangeCamera(GameCameraType::Idle);
}

void CameraController::OnUpdate(float /*deltaTime*/)
{
    _view.SetPointerTransform(_model.CameraPointerPosition, _model.CameraPointerRotation);

    // Runs from 0 to 0.5, so the level alone uses at most half of each range. With a maximum of
    // 100, level 50 gives 0.25: x is taken at 0.75 of its range and y at 0.25 or higher. Levels
    // past the maximum change nothing more.
    const float a = Engine::Clamp01(SafeRatio(static_cast<float>(_model.HeroLevel),
                                              static_cast<float>(_settings.MaxLevelForOffset))) *
                    0.5f;
    const float h = _settings.HeroHeightRange.GetPosition(_model.HeroPosition.y);
    const float x = _settings.RunningOffsetRangeX.GetValueByPosition(1 - a);
    // The larger of the two wins instead of their sum, so a climbing hero lifts the camera only
    // once its height asks for more than its level does.
    const float yTarget = _settings.RunningOffsetRangeY.GetValueByPosition(std::max(a, h));
    // A fixed share of the gap each frame, as the running camera has always eased.
    _yOffset = Engine::LerpUnclamped(_yOffset, yTarget, 0.2f);
    _view.SetRunningOffset(x, _yOffset);
}

void CameraController::ChangeComposedCamera(GameCameraType type, int level,
                                            const Configs::CameraPreset& preset)
{
    // The level is clamped to the focus range, so fighters beyond it get the framing of the
    // nearest end. One position drives zoom, tilt and pan alike, which keeps the three in step.
    const float p = _settings.FocusLevelsRange.GetClampedPosition(level);
    const float zoom = preset.ZoomRange.GetValueByPosition(p);
    const float tilt = preset.TiltRange.GetValueByPosition(p);
    const float pan = preset.PanRange.GetValueByPosition(p);
    // The view blends from the camera's present framing, so a second call during a blend starts
    // from where the first has brought it.
    StartRoutine(_view.Recompose(type, zoom, tilt, pan, preset.BlendDuration));
    _view.ChangeCamera(type);
}

void CameraController::OnRevive(FailType failType)
{
    // A revived boss fight keeps the zoom, tilt and pan that the Fighting camera already had,
    // since only the live camera changes here. Boss and big boss revives return to a fight camera,
    // the others to the running one.
    switch (failType) {
    case FailType::Wall:
    case FailType::Obstacle: _view.ChangeCamera(GameCameraType::Running); break;
    case FailType::Boss: _view.ChangeCamera(GameCameraType::Fighting); break;
    case FailType::BigBoss: _view.ChangeCamera(GameCameraType::BigBossBeaten); break;
    }
}

} // namespace Game::Controllers::Gameplay
