#pragma once

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/render/material.h"
#include "engine/storage/record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Where new particles start, in the system's own axes, and which way they fly: out from the centre of
/// a ball, along +z within a cone from a round base, or along +z from anywhere in a box.
enum class ParticleShape { Sphere, Cone, Box };

/// Whether live particles move with the system (Local) or stay where they were let go (World).
enum class ParticleSpace { Local, World };

struct ParticleBurst {
    /// Seconds into each cycle.
    float Time = 0;
    int Count = 0;
    RECORD_FIELDS(Time, Count)
};

/// How one particle system emits, moves and draws its particles, in metres, seconds and degrees. Each
/// new particle draws its lifetime, speed and size between the two numbers of the pair. Over its life
/// (0 to 1) its colour is the start colour (times one of RandomColors) times ColorOverLife, and its size is
/// multiplied by SizeOverLife (1 when the curve has no key). Loaded by name from
/// assets/particles/<name>.json:
///
///     system.settings = *Resources::Load<ParticleSettings>("collect");
struct ParticleSettings {
    /// Seconds of one cycle of emission.
    float Duration = 1;
    bool IsLooping = false;
    Vec2 Lifetime{1, 1};
    Vec2 Speed{1, 2};
    Vec2 Size{0.2f, 0.3f};
    Color StartColor = Colors::White;
    /// Each particle takes one of these at random, times the start colour, as confetti does; none is white.
    std::vector<Color> RandomColors;
    Gradient ColorOverLife;
    Curve SizeOverLife;
    /// Metres a second squared, in the world.
    Vec3 Gravity;
    /// The share of its speed that a particle loses in a second.
    float Drag = 0;
    /// Degrees a second at most, either way, that a particle turns about the way it is seen from; one
    /// that turns starts at any angle. For pictures such as confetti; a round dot shows no turn.
    float Spin = 0;
    /// New particles a second while a cycle runs.
    float Rate = 0;
    std::vector<ParticleBurst> Bursts;
    ParticleShape Shape = ParticleShape::Sphere;
    /// Of the ball, or of the cone's base.
    float Radius = 0.5f;
    /// The cone's half angle.
    float Angle = 25;
    Vec3 BoxSize{1, 1, 1};
    ParticleSpace Space = ParticleSpace::World;
    /// No more are let go while this many live.
    int MaxParticles = 100;
    /// Additive for glows and sparks, Transparent for dust and smoke.
    Blending Blend = Blending::Additive;
    /// Follows the real clock rather than the game's, which slow motion slows.
    bool IsUnscaled = false;
    RECORD_FIELDS(Duration, IsLooping, Lifetime, Speed, Size, StartColor, RandomColors, ColorOverLife,
                  SizeOverLife, Gravity, Drag, Spin, Rate, Bursts, Shape, Radius, Angle, BoxSize, Space,
                  MaxParticles, Blend, IsUnscaled)

    /// Throws FileError, naming the file and the field.
    static std::shared_ptr<ParticleSettings> LoadResource(const std::string& name);
    /// The named settings, loaded once, with the start colour times the tint. Throws as LoadResource.
    static ParticleSettings Preset(const std::string& name, std::optional<Color> tint = std::nullopt);
};

} // namespace Engine
