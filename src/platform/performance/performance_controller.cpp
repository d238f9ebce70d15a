/*
 * Measures the frame rate during levels and lowers the graphics load when it is too low. A
 * sampling routine runs from initialization on and fills a ring of values, while the level events
 * pause it, resume it and reset its count. A completed level triggers the judgement on the samples
 * gathered. Stopping ends the routine and removes the listeners, so no later level is judged.
 */
#include "platform/performance/performance_controller.h"

#include "engine/core/time.h"
#include "engine/math/numbers.h"
#include "engine/render/render_settings.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

#include <algorithm>

namespace Game::Features::Infra::Controllers {

using Constants::Events;
using Constants::LevelEvents;

// A negative buffer size is raised to 0 before the cast, which would otherwise turn it into a huge
// unsigned number.
PerformanceController::PerformanceController(Configs::PerformanceSettings& settings)
    : _settings(settings), _fpsValues(static_cast<size_t>(std::max(settings.FpsValuesBuffer, 0)), 0.0f)
{
    SetFrameRate(60);
    AddListener(LevelEvents::Started, &PerformanceController::OnLevelStarted);
    AddListener(LevelEvents::Completed, &PerformanceController::OnLevelCompleted);
    AddListener(Events::LevelFailed, &PerformanceController::OnLevelFailed);
}

void PerformanceController::SetFrameRate(int framesPerSecond)
{
    // At least 1, so that the divisions below never divide by zero.
    const float rate = static_cast<float>(std::max(framesPerSecond, 1));
    Engine::Time::SetTargetFrameRate(framesPerSecond);
    // At 60 frames a second the cap is 1/30 s and the physics step 1/60 s; at 30 they are 1/15 s
    // and 1/30 s.
    Engine::Time::SetMaxDeltaTime(1 / (rate * 0.5f));
    Engine::Time::SetPhysicsStep(1 / rate);
}

void PerformanceController::OnInitialized()
{
    // Counting starts paused, so menus before the first level are not sampled.
    _isPaused = true;
    _isCounting = true;
    StartRoutine(Sample());
}

Engine::Routine PerformanceController::Sample()
{
    while (_isCounting) {
        // While paused the loop still yields every frame; without that it would spin and never
        // give control back.
        if (_isPaused) {
            co_await Engine::NextFrame();
            continue;
        }
        const long frames = Engine::Time::FrameCount();
        const double since = Engine::Time::RealNow();
        co_await Engine::WaitSeconds(_settings.FpsCountFrequency);
        const double seconds = Engine::Time::RealNow() - since;
        // A ring without slots keeps nothing: such a governor never decides.
        if (_fpsValues.empty() || seconds <= 0)
            continue;
        // For example, 30 frames in 0.5 real seconds are stored as 60.
        _fpsValues[static_cast<size_t>(_fpsValuesCount)] =
            static_cast<float>(static_cast<double>(Engine::Time::FrameCount() - frames) / seconds);
        // The count is both the next slot and the number of samples to average. With ten slots it
        // goes from 9 back to 0, and the average then covers the samples since that wrap.
        _fpsValuesCount = (_fpsValuesCount + 1) % static_cast<int>(_fpsValues.size());
    }
}

void PerformanceController::OnLevelStarted()
{
    // Older values stay in the ring but are not read, since the average stops at the count.
    _fpsValuesCount = 0;
    _isPaused = false;
}

void PerformanceController::OnLevelFailed()
{
    _isPaused = true;
}

void PerformanceController::OnLevelCompleted()
{
    _isPaused = true;
    // Without a sample since the count last started or wrapped there is nothing to judge by.
    if (_fpsValuesCount == 0)
        return;
    float sum = 0;
    for (int i = 0; i < _fpsValuesCount; ++i)
        sum += _fpsValues[static_cast<size_t>(i)];
    const float average = sum / static_cast<float>(_fpsValuesCount);
    LogInfo("Level completed with average FPS: {}.", Engine::FormatFixed(average, 1));

    // An average too low to stop the governor, yet not low enough for the next step down, changes
    // nothing, and the next level is judged afresh.
    if (average >= _settings.MinFpsForStopCounting) {
        StopCounter();
    } else if (!_isShadowsDisabled) {
        if (average < _settings.MinFpsForDisableShadows) {
            LogInfo("Shadows disabled.");
            Engine::RenderSettings::Get().areShadowsOn = false;
            // Leads the next slow level to the frame-rate branch, so the two steps are never taken
            // after the same level.
            _isShadowsDisabled = true;
        }
    } else if (average <= _settings.MinFpsForDowngrade) {
        LogInfo("FPS was downgraded to {}.", _settings.MinFps);
        SetFrameRate(_settings.MinFps);
        // Raised after the new rate is set, so listeners already find it in force.
        DispatchEvent(Events::FpsDowngraded);
        StopCounter();
    }
}

void PerformanceController::PauseCounter()
{
    _isPaused = true;
}

void PerformanceController::StopCounter()
{
    // The routine sees this at its next loop check, so a sample in progress is still finished
    // first.
    _isCounting = false;
    RemoveListener(LevelEvents::Started, &PerformanceController::OnLevelStarted);
    RemoveListener(LevelEvents::Completed, &PerformanceController::OnLevelCompleted);
    RemoveListener(Events::LevelFailed, &PerformanceController::OnLevelFailed);
}

} // namespace Game::Features::Infra::Controllers
