#pragma once

#include "framework/essence/controller.h"
#include "game/data/performance_settings.h"

#include <vector>

/// The performance governor. From its construction on the game runs at 60 frames a second, with a
/// frame-delta cap of two frames and one physics step a frame. While a level runs it samples the frame
/// rate, frames per real second over each FpsCountFrequency seconds of scaled time, so slow motion does
/// not lower a sample. After a completed level it looks at that level's average: a fast level ends the
/// governor; the first slow one turns shadows off; a later slow one lowers the frame rate to MinFps,
/// raises Events::FpsDowngraded and ends the governor. What it sets stays set for the rest of the run.
namespace Game::Features::Infra::Controllers {

class PerformanceController : public Corvix::Essence::Controller {
public:
    explicit PerformanceController(Configs::PerformanceSettings& settings);

    /// Holds sampling until the next level starts.
    void PauseCounter();
    /// Ends sampling for good.
    void StopCounter();

    bool IsCounting() const { return _isCounting; }
    bool IsShadowsDisabled() const { return _isShadowsDisabled; }
    int SamplesCount() const { return _fpsValuesCount; }

    /// The target frame rate, a frame-delta cap of two frames and a physics step of one.
    static void SetFrameRate(int framesPerSecond);

protected:
    void OnInitialized() override;

private:
    Engine::Routine Sample();
    void OnLevelStarted();
    void OnLevelFailed();
    void OnLevelCompleted();

    Configs::PerformanceSettings& _settings;
    std::vector<float> _fpsValues;
    int _fpsValuesCount = 0;
    bool _isPaused = false;
    bool _isCounting = false;
    bool _isShadowsDisabled = false;
};

} // namespace Game::Features::Infra::Controllers
