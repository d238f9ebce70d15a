#pragma once

#include "engine/render/material.h"

namespace Engine {

/// How the world around the scene looks, for the running Application: the sky, the fog, the light that
/// comes from everywhere, and shadows. Fog blends what is drawn toward its colour with distance, from
/// `fogStart` to `fogEnd`; a material's own "_FogColor" wins over this one. The sky material, drawn
/// behind everything by cameras that clear to the sky, uses the "sky" shader: "_TopColor" overhead,
/// "_HorizonColor" toward the horizon, where it meets the fog.
///
///     RenderSettings::Get().fogColor = Color::Rgb(0xFFD9B0);
struct RenderSettings {
    static RenderSettings& Get();

    /// From above and from below: surfaces facing between them get a blend.
    Color ambientSky = Color::Rgb(0xB8D4F0);
    Color ambientGround = Color::Rgb(0x8A8070);

    bool isFogOn = true;
    Color fogColor = Color::Rgb(0xCDEBFA);
    float fogStart = 40;
    float fogEnd = 160;

    std::shared_ptr<Material> sky = DefaultSky();

    bool areShadowsOn = true;
    /// How far in front of the camera shadows fall.
    float shadowDistance = 45;
    /// Pixels to a side of the shadow map.
    int shadowResolution = 1024;

    static std::shared_ptr<Material> DefaultSky();
};

} // namespace Engine
