#pragma once

#include "engine/core/seeded_random.h"
#include "engine/particles/particle_settings.h"

#include <span>
#include <vector>

namespace Engine {

/// The live particles of one effect and the state of its emission, in the units of its settings, apart
/// from where they are shown: a ParticleSystem steps one in the world, Ui::CanvasParticles one over the
/// interface. The owner keeps the settings and, at each call, says where the effect stands: the frame
/// takes the effect's own axes into the space the particles fly in, where gravity pulls. A Local
/// effect's particles keep their places in its own axes. Each simulation draws on a generator of its
/// own, seeded by the order in which simulations first play, so that a run repeats.
///
///     const ParticleSimulation::Frame frame{entity.WorldMatrix(), entity.Rotation()};
///     simulation.Play();
///     simulation.Step(settings, frame, Time::DeltaTime());
///     for (const auto& particle : simulation.Particles())
///         Draw(ParticleSimulation::PlaceOf(settings, frame, particle), ParticleSimulation::SizeOf(settings,
///         particle));
class ParticleSimulation {
public:
    struct Particle {
        /// In the space, or in the effect's axes when its space is Local.
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color;
        /// Degrees, about the way it is seen from, and degrees a second.
        float angle = 0;
        float spin = 0;
    };

    /// The effect's own axes in the space: a matrix for places, and its turn for directions.
    struct Frame {
        Mat4 matrix;
        Quat rotation;
    };

    /// Starts a cycle from its beginning; particles still alive fly on.
    void Play();
    /// Stops letting go of particles; those alive live out their lives, unless cleared.
    void Stop(bool clear);
    /// Lets go of that many at once, up to the settings' cap, playing or not.
    void Emit(const ParticleSettings& settings, const Frame& frame, int count);
    /// Ages, moves and ends the particles, then lets go of what the cycle owes.
    void Step(const ParticleSettings& settings, const Frame& frame, float seconds);

    bool IsPlaying() const { return _isPlaying; }
    bool IsAlive() const { return _isPlaying || !_particles.empty(); }
    int Count() const { return static_cast<int>(_particles.size()); }
    std::span<const Particle> Particles() const { return _particles; }

    /// Where a particle is in the space.
    static Vec3 PlaceOf(const ParticleSettings& settings, const Frame& frame, const Particle& particle);
    /// Its size and colour at its age.
    static float SizeOf(const ParticleSettings& settings, const Particle& particle);
    static Color ColorOf(const ParticleSettings& settings, const Particle& particle);

private:
    void Seed();
    /// One new particle, already `age` seconds on its way.
    void EmitOne(const ParticleSettings& settings, const Frame& frame, float age);

    std::vector<Particle> _particles;
    SeededRandom _random{0};
    bool _isSeeded = false;
    bool _isPlaying = false;
    float _cycleTime = 0;
    size_t _nextBurst = 0;
    float _rateOwed = 0;
};

} // namespace Engine
