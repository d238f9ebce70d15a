/*
 * Exercises float and integer ranges, the seeded draws placed on them, their stored form, and a
 * list that picks items by weight. The range cases check fixed numbers worked out by hand, with
 * widths of zero and of the whole int range as the edges. The draw cases keep two generators on
 * one seed in step, or copy a generator, so that the expected value comes from the very draw under
 * test. The list cases change weights and look up points again, which shows that the running sums
 * follow the weights.
 */
#include "engine/core/random.h"
#include "engine/core/seeded_random.h"
#include "engine/storage/json.h"
#include "framework/data_types/float_range.h"
#include "framework/data_types/int_range.h"
#include "framework/data_types/random_probability_list.h"
#include "framework/extensions/random_extensions.h"
#include "support/engine_test.h"

#include <limits>

using namespace Plugins::Corvix::DataTypes;
using namespace Plugins::Corvix::Extensions;
using Engine::SeededRandom;
using Testing::ErrorOf;

namespace {

constexpr int Least = std::numeric_limits<int>::min();
constexpr int Most = std::numeric_limits<int>::max();

TEST(FloatRange, PlacesAndClampsValues)
{
    const FloatRange range(2, 6);
    EXPECT_EQ(range.Clamp(1), 2);
    EXPECT_EQ(range.Clamp(7), 6);
    EXPECT_EQ(range.Clamp(3.5f), 3.5f);
    // Positions are not clamped: (8 - 2) / 4 = 1.5, and a value below Min gives a negative one, (1
    // - 2) / 4 = -0.25.
    EXPECT_EQ(range.GetPosition(8), 1.5f);
    EXPECT_EQ(range.GetPosition(1), -0.25f);
    EXPECT_EQ(range.GetClampedPosition(8), 1);
    EXPECT_EQ(range.GetValueByPosition(-0.5f), 0);
    // Unlike GetValueByPosition, which gives 0 for the same input, Lerp holds the position to 0..1
    // first; NaN ends at Min.
    EXPECT_EQ(range.Lerp(-0.5f), 2);
    EXPECT_EQ(range.Lerp(0.25f), 3);
    EXPECT_EQ(range.Lerp(std::nanf("")), 2);
    // A range of no width has nothing to divide by, so each value has position 0.
    EXPECT_EQ(FloatRange(3, 3).GetPosition(5), 0);
    EXPECT_EQ(FloatRange(3, 3).GetClampedPosition(3), 0);
}

TEST(FloatRange, DrawsTheSameForTheSameSeed)
{
    const FloatRange range(-1, 1);
    const float first = range.RandomValue(5);
    // Moves the shared generator between two draws with one seed, so a RandomValue that leaned on
    // shared state would show up here.
    Engine::Random::Range(0, 100);
    EXPECT_EQ(range.RandomValue(5), first);
    EXPECT_NE(range.RandomValue(6), first);
    for (int seed = 0; seed < 200; ++seed) {
        const float value = range.RandomValue(seed);
        ASSERT_TRUE(value >= -1 && value <= 1) << value;
    }
}

TEST(IntRange, PlacesValuesInFloatingPoint)
{
    const IntRange range(10, 20);
    EXPECT_TRUE(range.Contains(10) && range.Contains(20));
    EXPECT_FALSE(range.Contains(9) || range.Contains(21));
    EXPECT_EQ(range.Clamp(25), 20);
    EXPECT_EQ(range.GetPosition(13), 0.3f);
    EXPECT_EQ(range.GetPosition(5), -0.5f);
    EXPECT_EQ(range.GetClampedPosition(5), 0);
    EXPECT_EQ(range.GetValueByPosition(0.25f), 12.5f);
    EXPECT_EQ(range.GetValueByPosition(-1.25f), -2.5f);
    // 10 + 0.99 * 10 = 19.9, and the fraction is cut off rather than rounded.
    EXPECT_EQ(range.GetIntValueByPosition(0.99f), 19);
    EXPECT_EQ(range.GetIntValueByPosition(-1.25f), -2) << "toward zero";
    EXPECT_EQ(range.Lerp(2), 20);
    EXPECT_EQ(IntRange(4, 4).GetPosition(4), 0);
}

TEST(IntRange, TakesDifferencesOfTheWholeIntegerRange)
{
    // The width, 4294967295, does not fit an int, so the differences must be taken in a wider
    // type.
    const IntRange range(Least, Most);
    EXPECT_EQ(range.GetPosition(Most), 1);
    EXPECT_EQ(range.GetPosition(0), 0.5f);
    EXPECT_EQ(range.GetIntValueByPosition(0.5f), 0);
    EXPECT_EQ(range.GetIntValueByPosition(2), Most) << "saturates";
    // The ends may be reversed: Min is Most here, so Least lies at position 1.
    EXPECT_EQ(IntRange(Most, Least).GetPosition(Least), 1);
}

TEST(IntRange, DrawsFromTheSeededGenerator)
{
    // The reference's NextDouble values for seed 2, placed on the range in single precision.
    SeededRandom random(2);
    const IntRange range(10, 20);
    for (const int value : {17, 14, 11, 19, 11, 13, 18, 14, 12, 10})
        EXPECT_EQ(range.GetRandomIntValue(random), value);

    // Both generators must make the same number of draws, since b supplies the fraction that a is
    // expected to have used.
    SeededRandom a(8);
    SeededRandom b(8);
    EXPECT_EQ(range.GetRandomValue(a), static_cast<float>(b.NextDouble()) * 10 + 10);
    EXPECT_EQ(IntRange(5, 5).GetRandomIntValue(a), 5);
}

TEST(IntRange, NeverDrawsItsMax)
{
    SeededRandom spread(4);
    bool seen[2] = {};
    for (int i = 0; i < 200; ++i) {
        const int value = IntRange(0, 2).GetRandomIntValue(spread);
        ASSERT_TRUE(value == 0 || value == 1) << value;
        seen[value] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);

    // The reference's draw 27107284 for seed 1 is 2147483625, whose fraction rounds to 1 as a float.
    SeededRandom random(1);
    for (int i = 0; i < 27107284; ++i)
        random.NextDouble();
    // NextFloat advances its generator, so the check runs on a copy and leaves random standing
    // just before the special draw.
    SeededRandom copy = random;
    ASSERT_EQ(NextFloat(copy), 1.0f);
    for (const IntRange range : {IntRange(0, 2), IntRange(Least, Most)}) {
        SeededRandom draw = random;
        // A fraction of 1 would land on Max itself. The result has to be held to Max - 1, which is
        // 1 for the range 0 to 2.
        EXPECT_EQ(range.GetRandomIntValue(draw), range.Max - 1) << range.Min << " to " << range.Max;
    }
}

TEST(RandomExtensions, PlaceTheDoubleOnARange)
{
    SeededRandom a(6);
    SeededRandom b(6);
    const double fraction = b.NextDouble();
    EXPECT_EQ(NextFloat(a), static_cast<float>(fraction));
    const double next = b.NextDouble();
    // The placing is done in double and narrowed last; narrowing the fraction first could give
    // another float.
    EXPECT_EQ(NextFloat(a, -3, 5), static_cast<float>(8 * next - 3));
}

TEST(Ranges, AreStoredAsTheirEnds)
{
    EXPECT_EQ(Engine::Json::Write(FloatRange(0.5f, 2)), R"({"Min":0.5,"Max":2.0})");
    EXPECT_EQ(Engine::Json::Read<IntRange>(R"({"Min": -3, "Max": 7})", Engine::Json::Form::Asset),
              IntRange(-3, 7));
    EXPECT_EQ(Engine::Json::Read<FloatRange>(Engine::Json::Write(FloatRange(-1.25f, 3))),
              FloatRange(-1.25f, 3));
    EXPECT_NE(ErrorOf([] { Engine::Json::Read<IntRange>(R"({"Min": 1.5, "Max": 2})"); }), "");
}

TEST(RandomProbabilityList, PicksByRunningSums)
{
    // The running sums are 6, 7, 7 and 10. A point picks the first item whose sum lies above it,
    // so 6 gives "rare" and 7 gives "some", while "never" has no width to hit. Points past either
    // end give the last or the first item.
    RandomProbabilityList<std::string> list;
    list.Add("common", 6);
    list.Add("rare", 1);
    list.Add("never", 0);
    list.Add("some", 3);
    EXPECT_EQ(list.CumulativeProbability(), 10);
    struct Case {
        float point;
        std::string value;
    };
    for (const auto& [point, value] : {Case{0, "common"},
                                       {5.99f, "common"},
                                       {6, "rare"},
                                       {6.5f, "rare"},
                                       {7, "some"},
                                       {9.99f, "some"},
                                       {10, "some"},
                                       {-1, "common"}})
        EXPECT_EQ(list.GetValue(point), value) << point;
    EXPECT_EQ(list[1], "rare");
    EXPECT_EQ(list.GetProbability("some"), 3);

    // The sums become 0, 1, 1 and 4, so "common" loses its share but keeps its place in the list.
    list.SetProbability("common", 0);
    EXPECT_EQ(list.CumulativeProbability(), 4);
    EXPECT_EQ(list.GetValue(0.5f), "rare");
    EXPECT_EQ(list.GetValue(1), "some");

    Engine::Random::Reseed(3);
    for (int i = 0; i < 100; ++i)
        ASSERT_NE(list.GetRandomValue(), "common");

    list.Clear();
    EXPECT_EQ(list.CumulativeProbability(), 0);
}

TEST(RandomProbabilityList, RefusesWhatItDoesNotHold)
{
    RandomProbabilityList<int> list;
    EXPECT_NE(ErrorOf([&] { list.GetValue(0); }), "");
    EXPECT_NE(ErrorOf([&] { list.GetRandomValue(); }), "");
    list.Add(4, 1);
    EXPECT_NE(ErrorOf([&] { (void)list[1]; }), "");
    EXPECT_THROW(list.GetProbability(5), std::invalid_argument);
    // ErrorOf gives an empty text here even though the call throws, so the type check above is
    // what proves the refusal.
    EXPECT_EQ(ErrorOf([&] { list.GetProbability(5); }), "") << "the message is empty";
}

} // namespace
