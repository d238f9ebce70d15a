/*
 * Runs the engine application for tests. The constructor sorts log messages into three lists by
 * level and starts a run, the frame helpers advance it by hand, and TearDown ends it and fails the
 * test over any error still in its list.
 */
#include "support/engine_test.h"

#include "engine/core/calendar.h"
#include "engine/core/random.h"

namespace Testing {

using namespace Engine;

EngineTest::EngineTest()
    : device{.assetsFolder = AssetsFolder(), .dataFolder = dataFolder.Path()},
      _listener([this](Log::Level level, std::string_view message) {
          (level == Log::Level::Error     ? _errors
           : level == Log::Level::Warning ? _warnings
                                          : _infos)
              .emplace_back(message);
      })
{
    Restart();
}

void EngineTest::TearDown()
{
    // Reset comes first so that errors logged while the application shuts down are counted below.
    application.reset();
    EXPECT_EQ(_errors, Texts()) << "Errors were logged.";
}

EngineTest::~EngineTest()
{
    application.reset();
}

void EngineTest::Restart()
{
    // Emplacing destroys the old application before it makes the new one, so two runs don't
    // overlap.
    application.emplace(device);
    Random::SeedRun(1);
    Calendar::Set(*DateTime::Parse("2030-06-15 12:00:00"));
}

void EngineTest::RunFrames(int count, float frameTime)
{
    for (int i = 0; i < count; ++i)
        application->Frame(frameTime);
}

void EngineTest::RunSeconds(float realSeconds)
{
    RunFrames(RoundToInt(realSeconds / FrameTime));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float realSeconds)
{
    // The condition is checked before the first frame and again after the last: 10 s allows 600
    // frames and 601 checks.
    for (int left = RoundToInt(realSeconds / FrameTime); !condition(); --left) {
        if (left == 0)
            return false;
        RunFrames(1);
    }
    return true;
}

std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance)
{
    if (glm::distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y,
                                                      actual.z, expected.x, expected.y, expected.z);
}

} // namespace Testing
