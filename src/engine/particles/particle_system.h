#pragma once

#include "engine/particles/particle_simulation.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Lets go of particles at its entity and draws them as little glowing or see-through cards that face
/// the camera, drawn together with the transparent items. A system runs only from Play until its last
/// particle has died: before and after that it is neither stepped nor drawn. Play and Stop reach the
/// systems on the entities below too, unless told otherwise. Particles follow the game's clock, or
/// the real one; with no window they are still simulated, and only the drawing is left out. The same
/// simulation and presets serve the interface, through Ui::CanvasParticles.
///
///     auto& burst = mob.AddChild("Collect").Add<ParticleSystem>();
///     burst.Use("collect", Color::Rgb(0x00BE1A));
///     burst.Play();
class ParticleSystem : public Component, public DrawSource {
public:
    using Component::Component;

    ParticleSettings settings;

    /// Takes the named settings (assets/particles/<name>.json), with the start colour times the tint.
    /// Throws FileError for a preset that is missing or wrong.
    void Use(const std::string& preset, std::optional<Color> tint = std::nullopt);

    /// Starts a cycle from its beginning; particles still alive fly on. Does nothing while the entity
    /// is inactive.
    void Play(bool withChildren = true);
    /// Stops letting go of particles; those alive live out their lives, unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    /// Lets go of that many at once, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return _simulation.IsPlaying(); }
    /// Playing, or with particles still alive.
    bool IsAlive() const { return _simulation.IsAlive(); }
    int ParticleCount() const { return _simulation.Count(); }
    /// The box around the live particles, in the world; empty with none.
    const Bounds& WorldBounds() const { return _bounds; }

    /// Steps taken by every system in this run, to show that idle systems cost nothing.
    static long StepsTaken();

    void Collect(const DrawView& view, DrawList& list) const override;

private:
    void Deactivated() override;

    ParticleSimulation::Frame Frame() const;
    void Wake();
    Routine Run();
    void Step(float seconds);
    void Finish();

    ParticleSimulation _simulation;
    bool _isStepping = false;
    Bounds _bounds;
};

} // namespace Engine
