#version 300 es
// The hero's glow in rage mode: bands of saturated colour rising up the body, lit softly like the toy
// surfaces and ringed with a bright rim. _Scale is the hero's size, so a grown hero shows as many bands.
precision highp float;

#include "common.glsl"

uniform float u_Time;
uniform float _Scale;
// Bands over a hero of size 1, and how many bands a second pass upward.
uniform float _BandsPerMetre;
uniform float _Speed;
uniform float _Glow;
uniform vec4 _RimColor;

in vec3 v_World;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
in vec4 v_Shadow;

out vec4 fragColor;

vec3 Hue(float h)
{
    vec3 k = abs(fract(vec3(h) + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0;
    return clamp(k, 0.0, 1.0);
}

void main()
{
    vec3 normal = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
    vec3 toEye = normalize(u_CameraPosition - v_World);
    vec3 toSun = -u_SunDirection;

    float scale = max(_Scale, 0.01);
    float h = v_World.y / scale * _BandsPerMetre + (v_World.x + v_World.z) / scale * 0.15 - u_Time * _Speed;
    vec3 albedo = mix(Hue(h), vec3(1.0), 0.12);

    float sun = smoothstep(-0.15, 0.75, dot(normal, toSun)) * SunVisibility(v_Shadow);
    vec3 light = max(Ambient(normal) * 0.55 + u_SunColor * sun * 0.75, vec3(_Glow));
    float rim = pow(1.0 - max(dot(normal, toEye), 0.0), 2.5);
    vec3 color = albedo * light + _RimColor.rgb * _RimColor.a * rim + albedo * _Glow * 0.35;
    fragColor = vec4(Fogged(color, v_World), 1.0);
}
