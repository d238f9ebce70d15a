/*
 * Runs tweens as routines under frames of a chosen length and compares the progress they report,
 * then checks the easing functions on their own. A tween takes its first step inside StartRoutine,
 * using the length of the frame that ran before. That is why many tests run one frame before they
 * start anything.
 */
#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"
#include "framework/extensions/alpha_extensions.h"
#include "support/engine_test.h"

#include <algorithm>
#include <limits>

using namespace Corvix::Animation;
using namespace Engine;
using namespace Testing;

namespace {

class Tweens : public EngineTest {
protected:
    Component& owner = Entity::Create("Owner").Add<Component>();
    std::vector<float> reported;

    // The function writes to the fixture's list, so tweens that run side by side report into it in
    // the order of their calls.
    Tweener::Update Record()
    {
        return [this](float progress) { reported.push_back(progress); };
    }
};

TEST_F(Tweens, ReportFromTheFirstFrameToExactlyOneAndEndOnTheNext)
{
    RunFrames(1, 0.2f);
    const RoutineHandle tween = owner.StartRoutine(Tweener::Tween(0.5f, Record()));
    RunFrames(2, 0.2f);
    // A step of 0.2 in 0.5 seconds is 0.4, then 0.8. The third would be 1.2 and is reported as
    // exactly 1.
    EXPECT_EQ(reported, (std::vector{0.4f, 0.8f, 1.0f}));
    // Having reported 1, the routine still waits one frame and then ends without another call.
    EXPECT_TRUE(tween.IsRunning());
    RunFrames(1, 0.2f);
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_EQ(reported.size(), 3U);
}

TEST_F(Tweens, ScaledTweensStandStillAtTimeScaleZero)
{
    Time::SetScale(0);
    // Makes the last frame one of scale 0, so that the first step inside StartRoutine adds nothing
    // either.
    RunFrames(1);
    const RoutineHandle scaled = owner.StartRoutine(Tweener::Tween(1, Record()));
    const RoutineHandle unscaled = owner.StartRoutine(Tweener::TweenUnscaled(1, [](float) {}));
    RunSeconds(1.1f);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FALSE(unscaled.IsRunning());
    EXPECT_TRUE(std::ranges::all_of(reported, [](float progress) { return progress == 0; }));
}

TEST_F(Tweens, AnEmptyTimeEndsAtOnceWithoutACall)
{
    // NaN is in the list because each ordered comparison with it is false, so a check for
    // totalTime <= 0 would not catch it.
    for (const float totalTime : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        const RoutineHandle tween = owner.StartRoutine(Tweener::Tween(totalTime, Record()));
        EXPECT_FALSE(tween.IsRunning()) << totalTime;
    }
    EXPECT_TRUE(reported.empty());
}

TEST_F(Tweens, EasingsAndCurvesShapeTheProgress)
{
    RunFrames(1, 0.25f);
    owner.StartRoutine(Tweener::Tween(0.5f, Easing::QuadIn, Record()));
    owner.StartRoutine(Tweener::Tween(0.5f, Curve{{{0, 10}, {1, 20}}}, Record()));
    RunFrames(1, 0.25f);
    // Both first steps stand at 0.25 of 0.5 seconds: QuadIn gives 0.5 * 0.5 = 0.25, and the curve
    // gives 15, halfway from 10 to 20. The next frame ends both in starting order.
    EXPECT_EQ(reported, (std::vector{0.25f, 15.0f, 1.0f, 20.0f}));
}

TEST_F(Tweens, ADelayedCallWaitsRealTime)
{
    // With the scale applied, the call would take 4 seconds, so its arrival within 1.1 shows that
    // the scale is ignored.
    Time::SetScale(0.25f);
    int calls = 0;
    owner.StartRoutine(Tweener::DelayedCall(1, [&calls] { ++calls; }));
    RunSeconds(0.9f);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, CanvasGroupAlphasRiseAndFallWithTheProgress)
{
    auto& group = owner.GetEntity().Add<Ui::CanvasGroup>();
    std::vector<float> alphas;
    RunFrames(1, 0.2f);
    owner.StartRoutine(Tweener::TweenAlphaToZero(group, 0.5f));
    for (int i = 0; i < 3; ++i) {
        // Read before each frame, so the first value is that of the step taken at the start: 1 -
        // 0.2 / 0.5 = 0.6.
        alphas.push_back(group.alpha);
        RunFrames(1, 0.2f);
    }
    EXPECT_NEAR(alphas[0], 0.6f, 1e-6f);
    EXPECT_NEAR(alphas[1], 0.2f, 1e-6f);
    EXPECT_EQ(alphas[2], 0);

    // Scaled ones stand still at time scale 0; unscaled ones do not.
    Time::SetScale(0);
    RunFrames(1);
    const RoutineHandle scaled = owner.StartRoutine(Tweener::TweenAlphaToOne(group, 0.5f));
    RunSeconds(1);
    EXPECT_EQ(group.alpha, 0);
    // Stopped so that it can't write to the same alpha as the unscaled tween below.
    scaled.Stop();
    owner.StartRoutine(Tweener::TweenAlphaToOneUnscaled(group, 0.5f));
    RunSeconds(1);
    EXPECT_EQ(group.alpha, 1);
}

TEST_F(Tweens, AlphaTweensStartAtOnceAndMayPassTheirEnd)
{
    auto& image = owner.GetEntity().Add<Ui::Image>();
    image.SetColor(Color::Rgb(0x336699));
    RunFrames(1, 0.3f);
    owner.StartRoutine(Corvix::Extensions::AlphaExtensions::TweenAlpha(image, 1, 0, 0.5f));
    EXPECT_NEAR(image.GetAlpha(), 0.4f, 1e-6f) << "the first step is taken at once";
    RunFrames(1, 0.3f);
    // After 0.6 of 0.5 seconds the alpha is 1 - 1.2 = -0.2. Tweener::Tween, in contrast, ends on
    // exactly 1.
    EXPECT_NEAR(image.GetAlpha(), -0.2f, 1e-6f) << "not clamped";
    // Setting alpha to 1 on the copy leaves only the colour channels to compare.
    EXPECT_EQ(image.GetColor().WithAlpha(1), Color::Rgb(0x336699)) << "the colour stays";
}

TEST(Easings, StartAtZeroAndEndAtOne)
{
    const Easing::Function all[] = {
        Easing::Linear,    Easing::QuadIn,     Easing::QuadOut,     Easing::QuadInOut,  Easing::CubicIn,
        Easing::CubicOut,  Easing::CubicInOut, Easing::QuartIn,     Easing::QuartOut,   Easing::QuartInOut,
        Easing::QuintIn,   Easing::QuintOut,   Easing::QuintInOut,  Easing::SineIn,     Easing::SineOut,
        Easing::SineInOut, Easing::CircIn,     Easing::CircOut,     Easing::CircInOut,  Easing::ExpoIn,
        Easing::ExpoOut,   Easing::ExpoInOut,  Easing::ElasticIn,   Easing::ElasticOut, Easing::ElasticInOut,
        Easing::BackIn,    Easing::BackOut,    Easing::BackInOut,   Easing::SlowBackIn, Easing::SlowBackOut,
        Easing::BounceIn,  Easing::BounceOut,  Easing::BounceInOut,
    };
    // The number in a failure message is the position in the list above, counted from 0 along the
    // rows.
    for (size_t i = 0; i < std::size(all); ++i) {
        // ElasticIn and ExpoIn keep 2^-10 at the start, as their formulas do.
        EXPECT_NEAR(all[i](0), 0, 1e-3) << "easing " << i;
        EXPECT_NEAR(all[i](1), 1, 1e-3) << "easing " << i;
    }
    EXPECT_EQ(Easing::ExpoIn(0), 0);
    EXPECT_EQ(Easing::ExpoOut(1), 1);
}

TEST(Easings, FollowTheirFormulasBetween)
{
    struct Case {
        Easing::Function easing;
        float p;
        float expected;
    };
    // For example, CubicInOut at 0.25 is 4 * 0.25^3 = 0.0625, and CircOut at 0.6 is the root of 1
    // - 0.4^2, about 0.916515. The Back easings pass 1 on their way, hence 1.375 and 1.25.
    for (const auto& [easing, p, expected] : {Case{Easing::QuadOut, 0.5f, 0.75f},
                                              {Easing::QuadInOut, 0.5f, 0.5f},
                                              {Easing::CubicInOut, 0.25f, 0.0625f},
                                              {Easing::QuartOut, 0.5f, 0.9375f},
                                              {Easing::QuintInOut, 0.75f, 0.984375f},
                                              {Easing::SineInOut, 0.5f, 0.5f},
                                              {Easing::CircOut, 0.6f, 0.916515f},
                                              {Easing::BackOut, 0.5f, 1.375f},
                                              {Easing::SlowBackOut, 0.5f, 1.25f},
                                              {Easing::BounceOut, 0.5f, 0.71875f},
                                              {Easing::BounceInOut, 0.25f, 0.140625f}})
        EXPECT_NEAR(easing(p), expected, 1e-5) << p;
    // Start, end, elapsed and total time: a quarter of the way from 10 to 20 is 12.5. Half the
    // time under QuadIn is also a quarter of the way.
    EXPECT_EQ(Easing::Interpolate(10, 20, 1, 4), 12.5f);
    EXPECT_EQ(Easing::Interpolate(10, 20, 1, 2, Easing::QuadIn), 12.5f);
}

} // namespace
