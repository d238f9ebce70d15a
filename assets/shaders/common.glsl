// What every lit surface shares: the sun, the light from the sky and the ground, shadows and fog.
// Colours are as the screen shows them; the lighting is shaped for a bright, toy-like look rather than
// for physical accuracy.

uniform vec3 u_CameraPosition;
uniform vec3 u_SunDirection;
uniform vec3 u_SunColor;
uniform vec3 u_AmbientSky;
uniform vec3 u_AmbientGround;
// Start, end, and 1 when fog is on.
uniform vec3 u_Fog;
uniform float u_ShadowStrength;
uniform float u_ReceivesShadows;
uniform mediump sampler2DShadow u_ShadowMap;
uniform vec2 u_ShadowTexel;
uniform vec4 _FogColor;

// 1 in the sun, 0 in full shadow, softened over a few texels.
float SunVisibility(vec4 shadowCoord)
{
    if (u_ReceivesShadows < 0.5)
        return 1.0;
    vec3 coord = shadowCoord.xyz / shadowCoord.w;
    if (coord.x <= 0.0 || coord.x >= 1.0 || coord.y <= 0.0 || coord.y >= 1.0 || coord.z >= 1.0)
        return 1.0;
    float lit = 0.0;
    lit += texture(u_ShadowMap, coord + vec3(-0.6, -0.6, 0.0) * u_ShadowTexel.xyx);
    lit += texture(u_ShadowMap, coord + vec3(0.6, -0.6, 0.0) * u_ShadowTexel.xyx);
    lit += texture(u_ShadowMap, coord + vec3(-0.6, 0.6, 0.0) * u_ShadowTexel.xyx);
    lit += texture(u_ShadowMap, coord + vec3(0.6, 0.6, 0.0) * u_ShadowTexel.xyx);
    return mix(1.0 - u_ShadowStrength, 1.0, lit * 0.25);
}

vec3 Ambient(vec3 normal)
{
    return mix(u_AmbientGround, u_AmbientSky, normal.y * 0.5 + 0.5);
}

vec3 Fogged(vec3 color, vec3 worldPosition)
{
    float distance = length(worldPosition - u_CameraPosition);
    float amount = u_Fog.z * clamp((distance - u_Fog.x) / max(u_Fog.y - u_Fog.x, 0.001), 0.0, 1.0);
    return mix(color, _FogColor.rgb, amount);
}
