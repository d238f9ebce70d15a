/*
 * Plays one scripted drag under a given seed and writes down, frame by frame, the clocks, the
 * calendar, the random numbers and the touch, so that two runs can be compared as text. The other
 * tests drive the calendar by frame times, both ordinary and absurd.
 */
#include "engine/core/calendar.h"
#include "engine/core/random.h"
#include "engine/core/seeded_random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

#include <limits>

using namespace Engine;
using namespace Testing;

namespace {

class SuppliedRun : public EngineTest {
protected:
    /// Everything that a run takes from outside, frame by frame, while a test plays the same drag.
    Texts Play(int seed)
    {
        // Begins from a fresh start, so that a second Play in the same test can match the first.
        Restart();
        Random::SeedRun(seed);
        Texts trace;
        InputFeed::TouchDown({100, 200});
        for (int frame = 0; frame < 40; ++frame) {
            // The finger moves 3 right and 0.5 down in number a frame; at frame 20 that comes to
            // (160, 190), where it is lifted.
            if (frame < 20)
                InputFeed::TouchMove({100 + frame * 3.0f, 200 - frame * 0.5f});
            else if (frame == 20)
                InputFeed::TouchUp({160, 190});
            // Every seventh frame is a long one, so the trace covers uneven frame times too.
            RunFrames(1, frame % 7 == 0 ? 0.05f : FrameTime);
            const auto touches = Input::Touches();
            trace.push_back(fmt::format("{} {} {} {} | {} {} {} | {}", Time::FrameCount(), Time::Now(),
                                        Time::RealNow(), Calendar::Now().ToString(), Random::Range(0, 1000),
                                        Random::Range(0.0f, 1.0f), SeededRandom().Next(1000),
                                        touches.empty() ? "none" : fmt::format("{}", touches[0].position.x)));
        }
        return trace;
    }
};

TEST_F(SuppliedRun, OneSeedGivesOneRun)
{
    const Texts first = Play(5);
    EXPECT_EQ(Play(5), first);
    const Texts other = Play(6);
    EXPECT_NE(other, first);
    // The text from the last bar on is the touch, which comes from the script and not from the
    // seed.
    for (size_t frame = 0; frame < first.size(); ++frame)
        EXPECT_EQ(other[frame].substr(other[frame].rfind('|')), first[frame].substr(first[frame].rfind('|')));
}

TEST_F(SuppliedRun, TheCalendarGoesOnWithTheFramesNotTheWallClock)
{
    Calendar::Set(*DateTime::Parse("2030-06-15 23:59:00"));
    const int64_t day = Calendar::Now().Day();
    RunSeconds(30);
    EXPECT_EQ(Calendar::Now().ToString(), "2030-06-15 23:59:30");
    RunFrames(1, 3600);
    EXPECT_EQ(Calendar::Now().ToString(), "2030-06-16 00:59:30");
    EXPECT_EQ(Calendar::Now().Day(), day + 1);
    // The hour-long frame adds an hour to the calendar but only a third of a second here.
    EXPECT_NEAR(Time::UnscaledNow(), 30 + 1.0 / 3, 1e-3) << "a stall counts only in real time";
}

TEST_F(SuppliedRun, AnyFrameTimeLeavesTheCalendarReadable)
{
    const DateTime start = Calendar::Now();
    for (const float odd : {-1.0f, std::nanf(""), std::numeric_limits<float>::infinity()})
        RunFrames(1, odd);
    EXPECT_EQ(Calendar::Now(), start);
    // Huge but finite, so the calendar does move on, and Set must still bring it back.
    RunFrames(1, 1e30f);
    EXPECT_GT(Calendar::Now(), start);
    Calendar::Set(start);
    EXPECT_EQ(Calendar::Now(), start);
}

} // namespace
