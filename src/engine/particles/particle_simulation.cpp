/*
 * Moves one effect's particles through birth, flight and death, drawing its random values from a
 * generator seeded once. Play only resets the cycle's counters; Step first ages and moves the
 * living, then pays out bursts and the steady stream through EmitOne, which Emit uses too.
 * Positions and velocities are stored in the effect's own axes or in the space, as the settings'
 * Space says, and PlaceOf makes up the difference when someone looks. The settings are passed in
 * at each call, so a change acts on living particles as well.
 */
#include "engine/particles/particle_simulation.h"

#include "engine/core/per_run.h"

#include <glm/trigonometric.hpp>

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

/// How many simulations have been seeded in this run.
struct Seeds {
    int32_t count = 0;
};

float Between(SeededRandom& random, Vec2 range)
{
    return range.x + (range.y - range.x) * static_cast<float>(random.NextDouble());
}

float Unit(SeededRandom& random)
{
    return static_cast<float>(random.NextDouble());
}

/// Uniform over the sphere's surface.
Vec3 AnyDirection(SeededRandom& random)
{
    // Equal slices of height on a sphere have equal areas, so an even z and an even turn give an
    // even spread, without crowding at the poles.
    const float z = Unit(random) * 2 - 1;
    const float angle = Unit(random) * 2 * std::numbers::pi_v<float>;
    const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

} // namespace

void ParticleSimulation::Seed()
{
    // The flag is set and tested in one go, so only the first Play or Emit seeds and later cycles
    // carry on the same sequence. Counting up before use gives the first simulation seed 1.
    if (!std::exchange(_isSeeded, true))
        _random = SeededRandom(++PerRun<Seeds>().count);
}

void ParticleSimulation::Play()
{
    Seed();
    _isPlaying = true;
    _cycleTime = 0;
    _nextBurst = 0;
    _rateOwed = 0;
}

void ParticleSimulation::Stop(bool clear)
{
    _isPlaying = false;
    if (clear)
        _particles.clear();
}

void ParticleSimulation::Emit(const ParticleSettings& settings, const Frame& frame, int count)
{
    Seed();
    // Count() grows with each EmitOne, so the cap is tested afresh: with 98 alive and a cap of
    // 100, a count of 5 adds 2.
    for (int i = 0; i < count && Count() < settings.MaxParticles; ++i)
        EmitOne(settings, frame, 0);
}

void ParticleSimulation::EmitOne(const ParticleSettings& settings, const Frame& frame, float age)
{
    Vec3 place;
    Vec3 direction = Axis::Z;
    switch (settings.Shape) {
    case ParticleShape::Sphere:
        direction = AnyDirection(_random);
        // The cube root keeps the ball evenly filled: a draw of 0.125 lands at half the radius,
        // within which lies an eighth of the volume. The direction also serves the velocity, so
        // particles fly outward.
        place = direction * settings.Radius * std::cbrt(Unit(_random));
        break;
    case ParticleShape::Cone: {
        // Evenly over the cap of directions within the angle, from anywhere on the round base.
        const float cosine = 1 - Unit(_random) * (1 - std::cos(glm::radians(settings.Angle)));
        // Rounding could push the difference just below zero, and its root would then be NaN.
        const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
        const float turn = Unit(_random) * 2 * std::numbers::pi_v<float>;
        direction = {sine * std::cos(turn), sine * std::sin(turn), cosine};
        // The square root does the same for a disc: a draw of 0.25 gives half the radius, which
        // encloses a quarter of the area.
        const float reach = settings.Radius * std::sqrt(Unit(_random));
        const float around = Unit(_random) * 2 * std::numbers::pi_v<float>;
        place = {reach * std::cos(around), reach * std::sin(around), 0};
        break;
    }
    case ParticleShape::Box:
        // Centred on the origin: a side of 4 runs from -2 to 2. The direction stays the Z axis set
        // above.
        place = (Vec3(Unit(_random), Unit(_random), Unit(_random)) - 0.5f) * settings.BoxSize;
        break;
    }
    // The lifetime is kept above zero because SizeOf and ColorOf divide by it.
    Particle particle{.position = place,
                      .velocity = direction * Between(_random, settings.Speed),
                      .lifetime = std::max(1e-3f, Between(_random, settings.Lifetime)),
                      .size = Between(_random, settings.Size),
                      .color = settings.StartColor};
    if (!settings.RandomColors.empty())
        particle.color = particle.color * settings.RandomColors[static_cast<size_t>(_random.Next(
                                              static_cast<int32_t>(settings.RandomColors.size())))];
    if (settings.Spin != 0) {
        particle.angle = Unit(_random) * 360;
        // Either way round: with a Spin of 90, a draw of 0.25 gives -45 degrees a second.
        particle.spin = (Unit(_random) * 2 - 1) * settings.Spin;
    }
    // At most half its life is skipped, so a short-lived particle is still seen after a long
    // frame: a lifetime of 0.2 with an age of 0.5 starts at 0.1.
    particle.age = std::min(age, particle.lifetime * 0.5f);
    // The head start is a straight flight, without gravity or drag, and is worked out before the
    // change to world space below.
    particle.position += particle.velocity * particle.age;
    particle.angle += particle.spin * particle.age;
    if (settings.Space == ParticleSpace::World) {
        particle.position = TransformPoint(frame.matrix, particle.position);
        // Only the turn applies to the velocity, so the entity's scale moves the starting place
        // but leaves the speed alone.
        particle.velocity = frame.rotation * particle.velocity;
    }
    _particles.push_back(particle);
}

void ParticleSimulation::Step(const ParticleSettings& settings, const Frame& frame, float seconds)
{
    // Gravity is the space's; a local effect feels it in its own axes.
    const Vec3 gravity = settings.Space == ParticleSpace::Local ? Inverse(frame.rotation) * settings.Gravity
                                                                : settings.Gravity;
    // Stops at zero, since strong drag in a long step would otherwise reverse the flight: 1 - 5 *
    // 0.5 is -1.5.
    const float keep = std::max(0.0f, 1 - settings.Drag * seconds);
    std::erase_if(_particles, [&](Particle& particle) {
        particle.age += seconds;
        if (particle.age >= particle.lifetime)
            return true;
        // The velocity changes first and the new one moves the particle.
        particle.velocity = (particle.velocity + gravity * seconds) * keep;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        return false;
    });

    // Particles of a stopped effect have been moved by now; only the emission ends here.
    if (!_isPlaying)
        return;
    _cycleTime += seconds;
    // A cycle of no length would never use up the time in the loop below.
    const float end = std::max(settings.Duration, 1e-3f);
    // One pass for each cycle that the step touches. With a looping Duration of 1 and a cycle time
    // of 2.3, two passes finish their cycles' bursts and the third fires those due by 0.3.
    while (true) {
        const float inCycle = std::min(_cycleTime, end);
        // Bursts are taken in list order, so they need to be sorted by Time: a later one holds
        // back those behind it. A burst that meets the cap counts as spent.
        while (_nextBurst < settings.Bursts.size() && settings.Bursts[_nextBurst].Time <= inCycle) {
            for (int i = 0; i < settings.Bursts[_nextBurst].Count && Count() < settings.MaxParticles; ++i)
                EmitOne(settings, frame, 0);
            ++_nextBurst;
        }
        if (_cycleTime < end)
            break;
        if (!settings.IsLooping) {
            _isPlaying = false;
            break;
        }
        _cycleTime -= end;
        _nextBurst = 0;
    }
    // Spread over the frame as if let go one by one, so that a fast stream does not come in clumps.
    const float owedBefore = _rateOwed;
    _rateOwed += settings.Rate * seconds;
    // With a Rate of 20, 0.5 owed and a step of 0.1, the debt becomes 2.5: two particles leave,
    // aged 0.075 and 0.025, and 0.5 stays owed. A Rate of zero never reaches the division, as the
    // debt stays below 1.
    for (float due = std::floor(owedBefore) + 1; due <= _rateOwed; due += 1)
        if (Count() < settings.MaxParticles)
            EmitOne(settings, frame, (_rateOwed - due) / settings.Rate);
    // Particles held back by the cap are dropped with the whole part, so no backlog bursts out
    // once there is room.
    _rateOwed -= std::floor(_rateOwed);
}

Vec3 ParticleSimulation::PlaceOf(const ParticleSettings& settings, const Frame& frame,
                                 const Particle& particle)
{
    // A Local particle goes through the entity's current matrix at each look, which is why it
    // follows the entity.
    return settings.Space == ParticleSpace::Local ? TransformPoint(frame.matrix, particle.position)
                                                  : particle.position;
}

float ParticleSimulation::SizeOf(const ParticleSettings& settings, const Particle& particle)
{
    const float life = particle.age / particle.lifetime;
    return particle.size * (settings.SizeOverLife.keys.empty() ? 1 : settings.SizeOverLife.Evaluate(life));
}

Color ParticleSimulation::ColorOf(const ParticleSettings& settings, const Particle& particle)
{
    return particle.color * settings.ColorOverLife.Evaluate(particle.age / particle.lifetime);
}

} // namespace Engine
