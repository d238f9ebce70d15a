#include "engine/particles/particle_system.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/entity.h"
#include "engine/storage/resources.h"

#include <glm/trigonometric.hpp>

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr int DotSize = 32;

/// What every system draws with: one card, a soft round dot on it, and a material for each blending.
struct ParticleLooks {
    std::shared_ptr<Mesh> card = std::make_shared<Mesh>(MeshShapes::Card());
    std::shared_ptr<Texture> dot = MakeDot();
    std::shared_ptr<Material> additive = MakeMaterial(Blending::Additive);
    std::shared_ptr<Material> transparent = MakeMaterial(Blending::Transparent);
    long steps = 0;
    int32_t systems = 0;

    static std::shared_ptr<Texture> MakeDot()
    {
        std::vector<uint8_t> pixels(DotSize * DotSize * 4);
        for (int y = 0; y < DotSize; ++y)
            for (int x = 0; x < DotSize; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / DotSize * 2 - 1;
                const float dy = (static_cast<float>(y) + 0.5f) / DotSize * 2 - 1;
                const float edge = Clamp01(1 - std::sqrt(dx * dx + dy * dy));
                // A bright core that fades smoothly to the rim.
                const float alpha = edge * edge * (3 - 2 * edge);
                uint8_t* pixel = &pixels[(static_cast<size_t>(y) * DotSize + static_cast<size_t>(x)) * 4];
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = static_cast<uint8_t>(std::lround(alpha * 255));
            }
        return std::make_shared<Texture>(DotSize, DotSize, std::move(pixels));
    }

    std::shared_ptr<Material> MakeMaterial(Blending blending) const
    {
        auto material = std::make_shared<Material>("unlit");
        material->blending = blending;
        material->isDoubleSided = true;
        material->SetTexture("_MainTex", dot);
        return material;
    }
};

ParticleLooks& Looks()
{
    return PerRun<ParticleLooks>();
}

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
    const float z = Unit(random) * 2 - 1;
    const float angle = Unit(random) * 2 * std::numbers::pi_v<float>;
    const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

} // namespace

long ParticleSystem::StepsTaken()
{
    return Looks().steps;
}

void ParticleSystem::Use(const std::string& preset, std::optional<Color> tint)
{
    settings = *Resources::Load<ParticleSettings>(preset);
    if (tint)
        settings.StartColor = settings.StartColor * *tint;
}

void ParticleSystem::Play(bool withChildren)
{
    const auto systems = withChildren ? GetEntity().FindAllInChildren<ParticleSystem>(Search::ActiveOnly)
                                      : std::vector<ParticleSystem*>{this};
    for (ParticleSystem* system : systems) {
        if (!system->IsRunning())
            continue;
        system->_isPlaying = true;
        system->_cycleTime = 0;
        system->_nextBurst = 0;
        system->_rateOwed = 0;
        system->Wake();
        // What a cycle lets go of at its start shows in this very frame.
        system->Step(0);
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear)
{
    const auto systems =
        withChildren ? GetEntity().FindAllInChildren<ParticleSystem>() : std::vector<ParticleSystem*>{this};
    for (ParticleSystem* system : systems) {
        system->_isPlaying = false;
        if (clear) {
            system->_particles.clear();
            system->_bounds = {};
        }
    }
}

void ParticleSystem::Emit(int count)
{
    if (!IsRunning())
        return;
    Wake();
    for (int i = 0; i < count && ParticleCount() < settings.MaxParticles; ++i)
        EmitOne(0);
}

void ParticleSystem::Wake()
{
    if (!_isSeeded) {
        // Each system a sequence of its own, the same from run to run.
        _random = SeededRandom(++Looks().systems);
        _isSeeded = true;
    }
    if (_isStepping)
        return;
    _isStepping = true;
    Register(*this);
    StartRoutine(Run());
}

Routine ParticleSystem::Run()
{
    while (IsAlive()) {
        co_await NextFrame();
        Step(settings.IsUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
    Finish();
}

void ParticleSystem::Finish()
{
    _isStepping = false;
    Unregister(*this);
}

void ParticleSystem::EmitOne(float age)
{
    Vec3 place;
    Vec3 direction = Axis::Z;
    switch (settings.Shape) {
    case ParticleShape::Sphere:
        direction = AnyDirection(_random);
        place = direction * settings.Radius * std::cbrt(Unit(_random));
        break;
    case ParticleShape::Cone: {
        // Evenly over the cap of directions within the angle, from anywhere on the round base.
        const float cosine = 1 - Unit(_random) * (1 - std::cos(glm::radians(settings.Angle)));
        const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
        const float turn = Unit(_random) * 2 * std::numbers::pi_v<float>;
        direction = {sine * std::cos(turn), sine * std::sin(turn), cosine};
        const float reach = settings.Radius * std::sqrt(Unit(_random));
        const float around = Unit(_random) * 2 * std::numbers::pi_v<float>;
        place = {reach * std::cos(around), reach * std::sin(around), 0};
        break;
    }
    case ParticleShape::Box:
        place = (Vec3(Unit(_random), Unit(_random), Unit(_random)) - 0.5f) * settings.BoxSize;
        break;
    }
    Particle particle{.position = place,
                      .velocity = direction * Between(_random, settings.Speed),
                      .lifetime = std::max(1e-3f, Between(_random, settings.Lifetime)),
                      .size = Between(_random, settings.Size),
                      .color = settings.StartColor};
    if (!settings.RandomColors.empty())
        particle.color = particle.color * settings.RandomColors[static_cast<size_t>(_random.Next(
                                              static_cast<int32_t>(settings.RandomColors.size())))];
    particle.age = std::min(age, particle.lifetime * 0.5f);
    particle.position += particle.velocity * particle.age;
    if (settings.Space == ParticleSpace::World) {
        const Entity& entity = GetEntity();
        particle.position = entity.LocalToWorld(particle.position);
        particle.velocity = entity.Rotation() * particle.velocity;
    }
    _particles.push_back(particle);
}

void ParticleSystem::Step(float seconds)
{
    ++Looks().steps;
    const Entity& entity = GetEntity();
    // Gravity is the world's; a local system feels it in its own axes.
    const Vec3 gravity = settings.Space == ParticleSpace::Local
                             ? Inverse(entity.Rotation()) * settings.Gravity
                             : settings.Gravity;
    const float keep = std::max(0.0f, 1 - settings.Drag * seconds);
    std::erase_if(_particles, [&](Particle& particle) {
        particle.age += seconds;
        if (particle.age >= particle.lifetime)
            return true;
        particle.velocity = (particle.velocity + gravity * seconds) * keep;
        particle.position += particle.velocity * seconds;
        return false;
    });

    if (_isPlaying) {
        _cycleTime += seconds;
        const float end = std::max(settings.Duration, 1e-3f);
        while (true) {
            const float inCycle = std::min(_cycleTime, end);
            while (_nextBurst < settings.Bursts.size() && settings.Bursts[_nextBurst].Time <= inCycle) {
                for (int i = 0;
                     i < settings.Bursts[_nextBurst].Count && ParticleCount() < settings.MaxParticles; ++i)
                    EmitOne(0);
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
        for (float due = std::floor(owedBefore) + 1; due <= _rateOwed; due += 1)
            if (ParticleCount() < settings.MaxParticles)
                EmitOne((_rateOwed - due) / settings.Rate);
        _rateOwed -= std::floor(_rateOwed);
    }

    _bounds = {};
    const Mat4& toWorld = entity.WorldMatrix();
    for (const Particle& particle : _particles) {
        const Vec3 place = settings.Space == ParticleSpace::Local ? TransformPoint(toWorld, particle.position)
                                                                  : particle.position;
        _bounds.Encapsulate(place - Vec3(particle.size));
        _bounds.Encapsulate(place + Vec3(particle.size));
    }
}

void ParticleSystem::Collect(const DrawView& view, DrawList& list) const
{
    if (view.isShadowPass || !view.camera || _particles.empty() || !view.Sees(_bounds, GetEntity().Layer()))
        return;
    const ParticleLooks& looks = Looks();
    const Material* material =
        settings.Blend == Blending::Transparent ? looks.transparent.get() : looks.additive.get();
    const Quat facing = view.camera->GetEntity().Rotation();
    const Mat4& toWorld = GetEntity().WorldMatrix();
    const bool growsOverLife = !settings.SizeOverLife.keys.empty();
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * (growsOverLife ? settings.SizeOverLife.Evaluate(life) : 1);
        const Vec3 place = settings.Space == ParticleSpace::Local ? TransformPoint(toWorld, particle.position)
                                                                  : particle.position;
        list.push_back({.mesh = looks.card.get(),
                        .material = material,
                        .matrix = PoseMatrix(place, facing, Vec3(size)),
                        .color = particle.color * settings.ColorOverLife.Evaluate(life),
                        .castsShadows = false,
                        .receivesShadows = false});
    }
}

void ParticleSystem::Deactivated()
{
    // Its routine has ended with it.
    _isPlaying = false;
    _particles.clear();
    _bounds = {};
    if (_isStepping)
        Finish();
}

} // namespace Engine
