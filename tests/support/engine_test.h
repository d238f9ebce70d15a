#pragma once

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "support/folders.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace Testing {

using Texts = std::vector<std::string>;

/// A running engine with no window, a fixed seed and date, and a data folder of its own. The test fails
/// if an error is logged that it does not take.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    EngineTest();
    /// Ends the run before the derived fixture's members go, since its scene may still use them.
    void TearDown() override;
    ~EngineTest() override;

    /// Quits, and starts a new run from `device`, on the same data folder.
    void Restart();

    void RunFrames(int count, float frameTime = FrameTime);
    void RunSeconds(float realSeconds);

    /// Runs frames until the condition holds, and says whether it came to that in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float realSeconds = 10);

    /// What has been logged since it was last taken.
    Texts TakeErrors() { return std::exchange(_errors, {}); }
    Texts TakeWarnings() { return std::exchange(_warnings, {}); }
    Texts TakeInfos() { return std::exchange(_infos, {}); }

    TemporaryFolder dataFolder;
    Engine::Device device;
    std::optional<Engine::Application> application;

private:
    Texts _errors;
    Texts _warnings;
    Texts _infos;
    Engine::Log::Listener _listener;
};

/// The message of what the action throws; empty if it throws nothing.
std::string ErrorOf(const std::function<void()>& action);

testing::AssertionResult IsNear(Engine::Vec3 actual, Engine::Vec3 expected, float tolerance = 1e-4f);

} // namespace Testing
