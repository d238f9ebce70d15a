/*
 * Draws numbers from one generator per run and hands out seeds for others. SeedRun makes both
 * repeatable: it sets up a second generator for seeds, whose first value restarts the draws.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

#include <chrono>
#include <optional>
#include <random>

namespace Engine::Random {
namespace {

struct Source {
    std::mt19937 draws{std::random_device()()};
    std::optional<std::mt19937> seeds;
};

} // namespace

float Range(float min, float max)
{
    // Dividing by the largest draw lets the fraction reach 1, so max itself can come up.
    const double fraction = static_cast<double>(PerRun<Source>().draws()) / std::mt19937::max();
    return static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
}

int Range(int min, int max)
{
    // The distribution includes both its ends: Range(0, 3) gives 0, 1 or 2.
    return max > min ? std::uniform_int_distribution(min, max - 1)(PerRun<Source>().draws) : min;
}

void Reseed(int seed)
{
    PerRun<Source>().draws.seed(static_cast<unsigned>(seed));
}

int FreshSeed()
{
    if (auto& seeds = PerRun<Source>().seeds)
        return static_cast<int>((*seeds)());
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(ticks).count());
}

void SeedRun(int seed)
{
    PerRun<Source>().seeds.emplace(static_cast<unsigned>(seed));
    Reseed(FreshSeed());
}

} // namespace Engine::Random
