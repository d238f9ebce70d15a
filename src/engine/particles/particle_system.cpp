/*
 * Ties a particle simulation to an entity, a clock and the renderer. Play and Emit wake the
 * system, which registers it for drawing and starts one routine; that routine steps the simulation
 * once a frame until nothing is alive, then unregisters. Each Step also rebuilds the world bounds,
 * which Collect uses to skip systems out of view before adding one card per particle. The card,
 * the dot texture and both materials are shared by all systems of a run.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/entity.h"

#include <cmath>

namespace Engine {
namespace {

constexpr int DotSize = 32;

/// What every system draws with: one card, a soft round dot on it, and a material for each blending.
struct ParticleLooks {
    std::shared_ptr<Mesh> card = std::make_shared<Mesh>(MeshShapes::Card());
    // Must stay above the two materials: members are initialised in order of declaration, and
    // MakeMaterial reads the dot.
    std::shared_ptr<Texture> dot = MakeDot();
    std::shared_ptr<Material> additive = MakeMaterial(Blending::Additive);
    std::shared_ptr<Material> transparent = MakeMaterial(Blending::Transparent);
    long steps = 0;

    static std::shared_ptr<Texture> MakeDot()
    {
        std::vector<uint8_t> pixels(DotSize * DotSize * 4);
        for (int y = 0; y < DotSize; ++y)
            for (int x = 0; x < DotSize; ++x) {
                // Takes the pixel's centre to the range -1 to 1: column 0 gives -0.96875 and
                // column 31 gives 0.96875, so the dot is symmetrical.
                const float dx = (static_cast<float>(x) + 0.5f) / DotSize * 2 - 1;
                const float dy = (static_cast<float>(y) + 0.5f) / DotSize * 2 - 1;
                // 1 at the middle and 0 from the rim outward; the clamp keeps the corners, which
                // lie beyond the rim, at zero.
                const float edge = Clamp01(1 - std::sqrt(dx * dx + dy * dy));
                // A bright core that fades smoothly to the rim.
                const float alpha = edge * edge * (3 - 2 * edge);
                uint8_t* pixel = &pixels[(static_cast<size_t>(y) * DotSize + static_cast<size_t>(x)) * 4];
                // White everywhere, even where fully transparent; only the alpha shapes the dot.
                pixel[0] = pixel[1] = pixel[2] = 255;
                // Halfway to the rim the edge is 0.5, the alpha 0.5 * 0.5 * (3 - 1) = 0.5, and the
                // byte 128.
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

} // namespace

long ParticleSystem::StepsTaken()
{
    return Looks().steps;
}

void ParticleSystem::Use(const std::string& preset, std::optional<Color> tint)
{
    // Replaces all the settings, including any changed by hand before. If the preset throws, the
    // old ones stay, since the assignment comes last.
    settings = ParticleSettings::Preset(preset, tint);
}

ParticleSimulation::Frame ParticleSystem::Frame() const
{
    return {GetEntity().WorldMatrix(), GetEntity().Rotation()};
}

void ParticleSystem::Play(bool withChildren)
{
    const auto systems = withChildren ? GetEntity().FindAllInChildren<ParticleSystem>(Search::ActiveOnly)
                                      : std::vector<ParticleSystem*>{this};
    for (ParticleSystem* system : systems) {
        // Also covers this system itself, which enters the list unchecked when the children are
        // left out.
        if (!system->IsRunning())
            continue;
        system->_simulation.Play();
        system->Wake();
        // What a cycle lets go of at its start shows in this very frame.
        system->Step(0);
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear)
{
    // Unlike Play, this search is not limited to active entities.
    const auto systems =
        withChildren ? GetEntity().FindAllInChildren<ParticleSystem>() : std::vector<ParticleSystem*>{this};
    for (ParticleSystem* system : systems) {
        system->_simulation.Stop(clear);
        if (clear)
            system->_bounds = {};
    }
}

void ParticleSystem::Emit(int count)
{
    if (!IsRunning())
        return;
    Wake();
    _simulation.Emit(settings, Frame(), count);
}

void ParticleSystem::Wake()
{
    // Playing again while particles are alive keeps the running routine; a second one would step
    // the system twice a frame.
    if (_isStepping)
        return;
    _isStepping = true;
    Register(*this);
    StartRoutine(Run());
}

Routine ParticleSystem::Run()
{
    while (IsAlive()) {
        // Waits before stepping, because Play has already made a step of no length for its own
        // frame.
        co_await NextFrame();
        // The clock is chosen anew each frame, so IsUnscaled can be changed while the system runs.
        Step(settings.IsUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
    Finish();
}

void ParticleSystem::Finish()
{
    // Lets the next Play or Emit wake the system again.
    _isStepping = false;
    Unregister(*this);
}

void ParticleSystem::Step(float seconds)
{
    ++Looks().steps;
    const ParticleSimulation::Frame frame = Frame();
    _simulation.Step(settings, frame, seconds);
    // Built from nothing each time, as a box that only grows would never shrink after particles
    // die.
    _bounds = {};
    for (const auto& particle : _simulation.Particles()) {
        const Vec3 place = ParticleSimulation::PlaceOf(settings, frame, particle);
        // The full size on each side, not half, leaves room for a card turned to any angle.
        _bounds.Encapsulate(place - Vec3(particle.size));
        _bounds.Encapsulate(place + Vec3(particle.size));
    }
}

void ParticleSystem::Collect(const DrawView& view, DrawList& list) const
{
    // The box dates from the last Step, so it is the particles' state then that decides.
    if (view.isShadowPass || !view.camera || _simulation.Count() == 0 ||
        !view.Sees(_bounds, GetEntity().Layer()))
        return;
    const ParticleLooks& looks = Looks();
    // Any blending other than Transparent is drawn as additive.
    const Material* material =
        settings.Blend == Blending::Transparent ? looks.transparent.get() : looks.additive.get();
    // All cards share the camera's rotation, so they lie parallel to the picture instead of each
    // turning towards the camera's position.
    const Quat facing = view.camera->GetEntity().Rotation();
    const ParticleSimulation::Frame frame = Frame();
    for (const auto& particle : _simulation.Particles()) {
        // The particle's angle is applied first, in the card's own plane, and the camera's
        // rotation after it.
        const Quat turn = particle.angle != 0 ? facing * AngleAxis(particle.angle, Axis::Z) : facing;
        list.push_back({.mesh = looks.card.get(),
                        .material = material,
                        .matrix = PoseMatrix(ParticleSimulation::PlaceOf(settings, frame, particle), turn,
                                             Vec3(ParticleSimulation::SizeOf(settings, particle))),
                        .color = ParticleSimulation::ColorOf(settings, particle),
                        .castsShadows = false,
                        .receivesShadows = false});
    }
}

void ParticleSystem::Deactivated()
{
    // Its routine has ended with it.
    _simulation.Stop(true);
    _bounds = {};
    // Run will not reach its own Finish now, so it is called here, but only for a system that had
    // registered.
    if (_isStepping)
        Finish();
}

} // namespace Engine
