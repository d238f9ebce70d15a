/*
 * Runs the record wall's slow-motion smash as a state machine. The finishing blow decides whether
 * a wall stands and where; the boss's take-off then starts Break, which goes from Idle through
 * Enter and Breaking to Exit by the head's position and real time. Break slows the game clock, and
 * OnBossCompleteFlying restores it when it cuts the slow-down short.
 */
#include "game/world/finish/breakable_wall_controller.h"

#include "engine/core/time.h"
#include "engine/math/numbers.h"
#include "framework/data_types/float_range.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

#include <cmath>

namespace Game::Controllers::Gameplay {

using Constants::Events;
using Constants::LevelEvents;

BreakableWallController::BreakableWallController(Views::Gameplay::BreakableWallView& view,
                                                 Views::Gameplay::BossView& bossView,
                                                 Models::GameModel& model,
                                                 Configs::BreakableWallSettings& settings,
                                                 Configs::FinishTrackSettings& finishTrackSettings,
                                                 Services::UpgradeUtil& upgradeUtil)
    : _view(view), _bossView(bossView), _model(model), _settings(settings),
      _finishTrackSettings(finishTrackSettings), _upgradeUtil(upgradeUtil)
{
    AddListener(LevelEvents::Loaded, &BreakableWallController::Reset);
    AddListener(LevelEvents::Restart, &BreakableWallController::Reset);
    AddListener(Events::HeroFatality, &BreakableWallController::OnHeroFatality);
    AddListener(Events::BossStartFlying, &BreakableWallController::OnBossStartFlying);
    AddListener(Events::BossCompleteFlying, &BreakableWallController::OnBossCompleteFlying);
    AddListener(LevelEvents::Completed, &BreakableWallController::OnBossCompleteFlying);
}

void BreakableWallController::OnBossCompleteFlying()
{
    // A boss that lands short of the wall, inside the slow-down or sliding into it afterwards, would
    // leave the whole game slowed (the win popup's counters crawling) until the next level: the wall
    // stops watching and the clock goes back to normal. A smash under way runs its course.
    if (_state != State::Idle && _state != State::Enter)
        return;
    // Read before the state is overwritten. In Idle the clock has not been touched yet, so there
    // is nothing to restore.
    const bool wasSlowing = _state == State::Enter;
    StopAllRoutines();
    _state = State::Disabled;
    if (wasSlowing)
        Engine::Time::SetScale(1);
}

void BreakableWallController::Reset()
{
    StopAllRoutines();
    _state = State::Disabled;
    _view.Hide();
}

void BreakableWallController::OnHeroFatality()
{
    const float inc = _upgradeUtil.MultiplierIncrementValue();
    const float maxMultiplier = inc + _upgradeUtil.GetMultiplier(_model.MultiplierLevel);
    // Zero means no best yet. With an increment of 0.1 and an upgrade multiplier of 1.5,
    // maxMultiplier is 1.6 and 1.5 is stored.
    if (_model.LastMaxMultiplier == 0) {
        _model.LastMaxMultiplier = maxMultiplier - inc;
        return;
    }
    const float record = inc + _model.LastMaxMultiplier;
    // The increment is in both numbers, so this compares the upgrade's multiplier with the stored
    // best. The margin keeps float noise from passing for progress.
    if (maxMultiplier - record > _settings.ComparePrecision) {
        // Multiplier 1 is segment 0. A record of 1.6 in steps of 0.1 gives segment 6; rounding
        // matters because the float quotient may fall just under 6. An increment of 0 gives
        // segment 0.
        const int segment = Engine::RoundToInt(Engine::DivideOr(record - 1, inc, 0));
        _view.Initialize(record, _model.BossPosition.z + _finishTrackSettings.BossOffset.z +
                                     _finishTrackSettings.SegmentSize * static_cast<float>(segment));
    }
}

void BreakableWallController::OnBossStartFlying()
{
    if (!_view.IsVisible())
        return;
    // Must be set before the routine starts, since Break's loop ends as soon as it sees Disabled.
    _state = State::Idle;
    StartRoutine(Break());
}

Engine::Routine BreakableWallController::Break()
{
    Engine::Entity& head = _bossView.HeadTransform();
    float previousZ = head.Position().z;
    const float wallZ = _view.GetEntity().Position().z;
    float animationTime = 0;
    float timer = 0;
    float timeScale = 1;
    float animationStep = _settings.ScaledAnimationStep;
    // For a wall at 100 with distances of 10 and 2, the clock slows between 90 and 98. At 94, with
    // a target scale of 0.2, it runs at 0.6.
    const Plugins::Corvix::DataTypes::FloatRange range(wallZ - _settings.TimeScaleDistance,
                                                       wallZ - _settings.BreakDistance);
    while (_state != State::Disabled) {
        const float z = head.Position().z;
        // Tested ahead of the transitions below, so the timer starts on the frame after Enter. The
        // clip moves a fixed step per frame, and only once the wall is breaking.
        if (_state != State::Idle) {
            timer += Engine::Time::UnscaledDeltaTime();
            if (_state != State::Enter) {
                animationTime += animationStep;
                _view.SetAnimationTime(animationTime);
            }
        }
        if (_state == State::Idle && z >= range.Min) {
            // The scale at which the boss, at its speed of the last frame, covers the distance in the
            // slow motion's real time. A head that did not move gives no speed to go by: no slow-down.
            const float perFrame = z - previousZ;
            // Covering 6 m at 0.5 m a frame takes 12 frames, or 0.2 s at 60 frames a second; to
            // fill 2 s of real time the scale is 0.1.
            const float scale = _settings.TotalDistance / perFrame /
                                static_cast<float>(Engine::Time::TargetFrameRate()) /
                                _settings.SlowMoDuration;
            timeScale = perFrame > 0 && std::isfinite(scale) ? scale : 1;
            _state = State::Enter;
            DispatchEvent(Events::BreakableWallEnter);
        }
        // Separate ifs, not a chain: a head that jumps past the whole range in one frame enters
        // and smashes in that same frame.
        if (_state == State::Enter) {
            Engine::Time::SetScale(std::lerp(1.0f, timeScale, range.GetClampedPosition(z)));
            if (z >= range.Max) {
                _state = State::Breaking;
                _view.HideText();
                DispatchEvent(Events::BreakableWallSmash);
            }
        }
        // The timer counts from Enter, so the approach and the smash share SlowMoDuration.
        if (_state == State::Breaking && timer >= _settings.SlowMoDuration) {
            _state = State::Exit;
            Engine::Time::SetScale(1);
            // The loop goes on in Exit to play out the burst at this step, until Reset stops it.
            animationStep = _settings.UnscaledAnimationStep;
            DispatchEvent(Events::BreakableWallExit);
        }
        previousZ = z;
        co_await Engine::NextFrame();
    }
}

} // namespace Game::Controllers::Gameplay
