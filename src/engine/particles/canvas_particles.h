#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"
#include "engine/particles/particle_simulation.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine::Ui {

/// Particles over the interface, confetti over a win or sparks on a bought upgrade, with the same
/// settings and presets as a ParticleSystem in the world. The interface stands for the world's x-y plane
/// seen from the front, one metre of the settings being `unitsPerMetre` canvas units; the effect stands
/// at the centre of its rectangle, turned so that its +z points up the screen, as a burst thrown upward.
/// A World effect's particles stay where they were let go in their canvas, a Local one's move with the
/// rectangle. Each particle shows the sprite, or a plain square, blended over what is below whatever the
/// settings' blending. It draws where it stands in its canvas, so the last child of a canvas draws over
/// everything else there. It runs from Play until its last particle has died, on unscaled time, since the
/// interface goes on while the game is paused. It takes no pointers.
///
///     auto& confetti = fx.Add<CanvasParticles>(Resources::Load<Sprite>("fx/confetti"));
///     confetti.Use("confetti");
///     confetti.Play();
class CanvasParticles : public Graphic {
public:
    explicit CanvasParticles(Entity& entity, std::shared_ptr<Sprite> sprite = nullptr);

    ParticleSettings settings;
    std::shared_ptr<Sprite> sprite;
    /// Canvas units to a metre of the settings; positive.
    float unitsPerMetre = 100;

    /// Takes the named settings (assets/particles/<name>.json), with the start colour times the tint.
    /// Throws FileError for a preset that is missing or wrong.
    void Use(const std::string& preset, std::optional<Color> tint = std::nullopt);

    /// Starts a cycle from its beginning; particles still alive fly on.
    void Play();
    /// Stops letting go of particles; those alive live out their lives, unless cleared.
    void Stop(bool clear = false);
    /// Lets go of that many at once, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return _simulation.IsPlaying(); }
    /// Playing, or with particles still alive.
    bool IsAlive() const { return _simulation.IsAlive(); }
    int ParticleCount() const { return _simulation.Count(); }

    void Paint(Painter& painter) override;

protected:
    void Update() override;
    void Deactivated() override;

private:
    /// From the canvas's units to this rectangle's own.
    Mat4 CanvasToLocal() const;
    /// The effect's axes in its canvas, in metres.
    ParticleSimulation::Frame Frame() const;

    ParticleSimulation _simulation;
};

} // namespace Engine::Ui
