#pragma once

#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "engine/scene/component.h"

namespace Engine {

enum class Shadows { None, Soft };

/// The sun: it lights the whole world from one direction, its entity's +z, and may cast shadows.
/// The first running light is the one that draws.
///
///     Entity& sun = Entity::Create("Sun");
///     sun.SetRotation(FromEuler({50, -30, 0}));
///     sun.Add<Light>().color = Color::Rgb(0xFFF4E0);
class Light : public Component {
public:
    using Component::Component;

    Color color = Colors::White;
    float intensity = 1;
    Shadows shadows = Shadows::Soft;
    /// How much of the sun a shadow takes away, 0..1.
    float shadowStrength = 0.55f;

    /// The way the light travels, in the world.
    Vec3 Direction() const;

    /// The first running light, or null.
    static Light* Sun();

private:
    void Activated() override;
    void Deactivated() override;
};

} // namespace Engine
