#pragma once

/// The game's shared source of chance. Nothing that only changes the picture may draw from it, or
/// a run would differ with and without a screen.
namespace Engine::Random {

/// Uniform in [min, max].
float Range(float min, float max);

/// Uniform from min up to, but not including, max; min when the range is empty.
int Range(int min, int max);

/// Restarts the sequence of Range.
void Reseed(int seed);

/// A seed for a generator that was given none: the millisecond tick count.
int FreshSeed();

/// Makes Range and FreshSeed follow from one number, so that one seed gives one run.
void SeedRun(int seed);

} // namespace Engine::Random
