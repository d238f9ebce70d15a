/*
 * Checks the numbers of SeededRandom against the pasted reference values, first as plain fractions
 * and then mapped onto ranges, and goes on to its bounds and its default seeding. The tables tie
 * exact output to seeds, so a change to the arithmetic, or to how many draws a value takes, shows
 * up here as a mismatch. The last test goes through Random::SeedRun, which decides what a
 * SeededRandom made without a seed gives.
 */
#include "engine/core/random.h"
#include "engine/core/seeded_random.h"
#include "support/engine_test.h"

#include <limits>

using namespace Engine;
using namespace Testing;

namespace {

constexpr int32_t Big = std::numeric_limits<int32_t>::max();
constexpr int32_t Least = std::numeric_limits<int32_t>::min();

// The expected numbers below were worked out once by a separate model of the method, in exact integer
// arithmetic with explicit 32-bit wrapping, and pasted in.

TEST(SeededRandom, GivesTheSameDrawsForASeedAsTheReference)
{
    struct Case {
        int32_t seed;
        std::vector<int32_t> draws;
    };
    const Case cases[] = {
        {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
        {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
        {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
        {-7, {822959691, 1871007331, 1419354884, 112231158, 786909589}},
        // Seeds at and past the base constant, where the set-up's differences wrap.
        {161803398, {1639093931, 386245568, 1693263304, 12808401, 104424774}},
        {161803399, {613510103, 1016357251, 1046844936, 471173604, 1073983017}},
        {Big, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
        {Least, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
    };
    for (const auto& [seed, draws] : cases) {
        SeededRandom random(seed);
        // EXPECT_EQ compares the doubles bit for bit in value, so the expected side multiplies by
        // 1.0 / Big; dividing by Big could round differently in the last place.
        for (size_t i = 0; i < draws.size(); ++i)
            EXPECT_EQ(random.NextDouble(), draws[i] * (1.0 / Big)) << "seed " << seed << ", draw " << i;
    }
}

TEST(SeededRandom, KeepsToTheReferenceFarIntoTheSequence)
{
    SeededRandom random(1);
    // Throws 999 draws away, so that the check below sees the thousandth.
    for (int i = 0; i < 999; ++i)
        random.NextDouble();
    EXPECT_EQ(random.NextDouble(), 88617824 * (1.0 / Big));
}

TEST(SeededRandom, MapsDrawsOntoRangesAsTheReference)
{
    struct Case {
        int32_t seed;
        int32_t min;
        int32_t max;
        std::vector<int32_t> values;
    };
    const Case cases[] = {
        {1, 0, 9, {2, 0, 4, 6, 5, 3, 3, 8, 0, 5}},
        {9, -100, 100, {-15, -9, -89, -5, -47, -16, 87, 91}},
        // Ranges wider than a draw take two draws a value.
        {3, Least, Big, {-630327711, 1857544708, 1203643910, -537294309, -748827237}},
        {3, -5, Big, {758577965, 2002514177, 1675563777, 805094666, 699328202}},
    };
    // Seed 1 first draws 534011718, about 0.2487 of Big. Times the width of 9 that is 2.24, cut
    // down to 2, the first value of its row.
    for (const auto& [seed, min, max, values] : cases) {
        SeededRandom random(seed);
        for (const int32_t value : values)
            EXPECT_EQ(random.Next(min, max), value) << "seed " << seed << ", " << min << " to " << max;
    }
    SeededRandom random(5);
    for (const int32_t value : {3, 2, 2, 6, 4, 9, 1, 9, 5, 1})
        EXPECT_EQ(random.Next(10), value);
}

TEST(SeededRandom, KeepsWithinItsBoundsAndRefusesCrossedOnes)
{
    SeededRandom random(77);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(random.Next(1), 0);
        // An empty range gives its lower bound, while crossed bounds are refused further down.
        ASSERT_EQ(random.Next(0), 0);
        ASSERT_EQ(random.Next(4, 4), 4);
        const double fraction = random.NextDouble();
        ASSERT_TRUE(fraction >= 0 && fraction < 1) << fraction;
        const int32_t value = random.Next(Least, Least + 2);
        ASSERT_TRUE(value == Least || value == Least + 1) << value;
    }
    EXPECT_NE(ErrorOf([&] { random.Next(-1); }), "");
    EXPECT_NE(ErrorOf([&] { random.Next(3, 2); }), "");

    // Seeds from the whole range, for the sanitizers to watch the arithmetic.
    for (int64_t seed = Least; seed <= Big; seed += 4294967 * 3) {
        // The loop counts in 64 bits because its last step goes past Big, which would overflow an
        // int32_t. What is cast here still fits.
        SeededRandom seeded(static_cast<int32_t>(seed));
        for (int i = 0; i < 60; ++i) {
            const int32_t value = seeded.Next(-7, Big);
            ASSERT_TRUE(value >= -7 && value < Big) << seed;
        }
    }
}

TEST(SeededRandom, WithoutASeedFollowsTheRunSeed)
{
    const auto drawsAfter = [](int runSeed) {
        // Has to come before the generator is made, which takes its seed from the run's.
        Random::SeedRun(runSeed);
        SeededRandom random;
        // A braced list is evaluated from left to right, so the vector holds the draws in their
        // order.
        return std::vector{random.Next(1000), random.Next(1000), random.Next(1000)};
    };
    const auto first = drawsAfter(12);
    EXPECT_EQ(drawsAfter(12), first);
    EXPECT_NE(drawsAfter(13), first);
}

} // namespace
