#version 300 es
// Smooth, soft toy shading: a wrapped sun term, light from the sky and the ground, a rim of light
// around the silhouette, a small soft highlight, shadows and fog.
precision highp float;

#include "common.glsl"

uniform sampler2D _MainTex;
// Colour, and strength in alpha.
uniform vec4 _RimColor;
uniform float _RimPower;
uniform float _Glossiness;
// Flashes: the least light that any side gets, and rim light added on top of _RimColor's. 0 leaves
// the surface as it is.
uniform float _Clamp;
uniform float _RimIntensity;
// How much of the surface is drawn: 1 all of it, 0 none; between, that share of its pixels in a fixed
// ordered pattern, so that a solid surface fades out without being sorted like a see-through one.
uniform float _Visibility;

in vec3 v_World;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
in vec4 v_Shadow;

out vec4 fragColor;

// The 4 x 4 ordered threshold of the pixel, in (0, 1).
float Threshold(vec2 pixel)
{
    ivec2 p = ivec2(mod(pixel, 4.0));
    int index = p.x + p.y * 4;
    const float order[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
    return (order[index] + 0.5) / 16.0;
}

void main()
{
    if (_Visibility < 1.0 && Threshold(gl_FragCoord.xy) >= _Visibility)
        discard;
    vec4 albedo = texture(_MainTex, v_Uv) * v_Color;
    vec3 normal = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
    vec3 toEye = normalize(u_CameraPosition - v_World);
    vec3 toSun = -u_SunDirection;

    float facing = dot(normal, toSun);
    float sun = smoothstep(-0.15, 0.75, facing) * SunVisibility(v_Shadow);
    vec3 light = max(Ambient(normal) * 0.55 + u_SunColor * sun * 0.75, vec3(_Clamp));

    // Round the silhouettes, not along floors seen at a grazing angle.
    float rim = pow(1.0 - max(dot(normal, toEye), 0.0), max(_RimPower, 0.5)) * clamp(1.0 - normal.y, 0.0, 1.0);
    vec3 rimLight = _RimColor.rgb * _RimColor.a * rim * (0.35 + 0.65 * sun) + _RimColor.rgb * _RimIntensity * (rim + 0.2);

    vec3 halfway = normalize(toSun + toEye);
    float highlight = pow(max(dot(normal, halfway), 0.0), 8.0 + 56.0 * _Glossiness) * _Glossiness * sun;

    vec3 color = albedo.rgb * light + rimLight + u_SunColor * highlight * 0.5;
    fragColor = vec4(Fogged(color, v_World), albedo.a);
}
