/*
 * Runs a particle simulation in the metres of a canvas and paints its particles as flat squares in
 * the rectangle's own units. Play, Emit and Update hand the simulation the current Frame, which
 * places the effect in the canvas; Paint takes the resulting places back through CanvasToLocal.
 * Both directions use unitsPerMetre, so the two conversions must stay each other's counterpart.
 */
#include "engine/particles/canvas_particles.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/painter.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"

#include <glm/matrix.hpp>

namespace Engine::Ui {

CanvasParticles::CanvasParticles(Entity& entity, std::shared_ptr<Sprite> sprite)
    : Graphic(entity), sprite(std::move(sprite))
{
    SetRaycastTarget(false);
}

void CanvasParticles::Use(const std::string& preset, std::optional<Color> tint)
{
    settings = ParticleSettings::Preset(preset, tint);
}

void CanvasParticles::Play()
{
    if (!IsRunning())
        return;
    _simulation.Play();
    // What a cycle lets go of at its start shows in this very frame.
    _simulation.Step(settings, Frame(), 0);
}

void CanvasParticles::Stop(bool clear)
{
    _simulation.Stop(clear);
}

void CanvasParticles::Emit(int count)
{
    if (IsRunning())
        _simulation.Emit(settings, Frame(), count);
}

void CanvasParticles::Update()
{
    // Still steps after Stop while particles live, and does nothing once the last has died.
    if (_simulation.IsAlive())
        _simulation.Step(settings, Frame(), Time::UnscaledDeltaTime());
}

void CanvasParticles::Deactivated()
{
    // Clears the live particles too, so none hang frozen and fly on when the effect is activated
    // again.
    _simulation.Stop(true);
}

// Goes from the canvas through the world to the rectangle. Without a canvas above it the two
// spaces count as the same.
Mat4 CanvasParticles::CanvasToLocal() const
{
    const Canvas* canvas = GetEntity().FindInParents<Canvas>();
    return canvas ? glm::inverse(GetEntity().WorldMatrix()) * canvas->GetEntity().WorldMatrix() : Mat4(1);
}

ParticleSimulation::Frame CanvasParticles::Frame() const
{
    const Canvas* canvas = GetEntity().FindInParents<Canvas>();
    // The effect throws along its +z: up the screen.
    const Quat up = FromEuler({-90, 0, 0});
    const Quat turn = canvas ? Inverse(canvas->GetEntity().Rotation()) * GetEntity().Rotation() : Quat();
    const Vec3 centre(GetRect().LocalRect().Center(), 0);
    // Read from right to left: metres of the effect become units about the rectangle's centre,
    // then canvas units, and the return line turns those into metres. At 100 units a metre, a
    // point 2 along +z lies 200 units above the centre; if that centre is 300 up an unscaled,
    // upright canvas, the result is 5 metres up.
    const Mat4 ownToCanvas = glm::inverse(CanvasToLocal()) * PoseMatrix(centre, up, Vec3(unitsPerMetre));
    return {PoseMatrix({}, Quat(), Vec3(1 / unitsPerMetre)) * ownToCanvas, turn * up};
}

void CanvasParticles::Paint(Painter& painter)
{
    if (_simulation.Count() == 0)
        return;
    const AtlasRegion& region = sprite ? sprite->region : Atlas::White();
    const Vec2 fractions[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const ParticleSimulation::Frame frame = Frame();
    const Mat4 toLocal = CanvasToLocal() * PoseMatrix({}, Quat(), Vec3(unitsPerMetre));
    for (const auto& particle : _simulation.Particles()) {
        const Vec2 place(TransformPoint(toLocal, ParticleSimulation::PlaceOf(settings, frame, particle)));
        // Half the side in units: a size of 0.3 at 100 units a metre gives 15. At angle 0 `across`
        // is (15, 0) and `up` is (0, 15); at 90 they are (0, -15) and (15, 0).
        const float half = ParticleSimulation::SizeOf(settings, particle) * unitsPerMetre * 0.5f;
        const float turn = Radians(particle.angle);
        const Vec2 across(std::cos(turn) * half, -std::sin(turn) * half);
        const Vec2 up(std::sin(turn) * half, std::cos(turn) * half);
        // Same order as `fractions`, so each corner gets its own corner of the picture.
        const Vec2 corners[] = {place - across - up, place - across + up, place + across + up,
                                place + across - up};
        painter.Polygon(region, corners, fractions,
                        ParticleSimulation::ColorOf(settings, particle) * DrawnColor());
    }
}

} // namespace Engine::Ui
