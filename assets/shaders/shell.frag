#version 300 es
// A glossy speckled eggshell: round spots of _SpotColor scattered over _Color, a second, finer
// sprinkle of _FleckColor, a wavy band of _BandColor round the shell when its alpha is above 0, and
// the toy surfaces' soft light with a bright, tight highlight. The pattern is laid out in the mesh's
// own metres (_SpotsPerMetre cells), so it does not swim as the shell moves.
precision highp float;

#include "common.glsl"

uniform vec4 _Color;
uniform vec4 _SpotColor;
uniform vec4 _FleckColor;
// Colour, and in alpha how much of it: 0 no band.
uniform vec4 _BandColor;
uniform vec4 _RimColor;
uniform float _SpotsPerMetre;
// The share of the cells that hold a spot, and the spots' radius in cells.
uniform float _SpotAmount;
uniform float _SpotSize;
uniform float _Glossiness;
// The band: the axis that it rings (a unit vector of the mesh), its height along that axis and its
// half width, in the mesh's metres, and its waves across x per metre.
uniform vec4 _BandAxis;
uniform float _BandHeight;
uniform float _BandWidth;
uniform float _BandWaves;

in vec3 v_World;
in vec3 v_Normal;
in vec3 v_Local;
in vec4 v_Color;
in vec4 v_Shadow;

out vec4 fragColor;

vec3 Hash3(vec3 p)
{
    p = vec3(dot(p, vec3(127.1, 311.7, 74.7)), dot(p, vec3(269.5, 183.3, 246.1)), dot(p, vec3(113.5, 271.9, 124.6)));
    return fract(sin(p) * 43758.5453123);
}

// How much of a spot covers the point: the nearest spot centre among the neighbouring cells.
float Spots(vec3 p, float amount, float size)
{
    vec3 cell = floor(p);
    float cover = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z) {
                vec3 c = cell + vec3(x, y, z);
                vec3 h = Hash3(c);
                if (h.x > amount)
                    continue;
                vec3 centre = c + 0.2 + 0.6 * Hash3(c + 17.0);
                float radius = size * (0.6 + 0.8 * h.y);
                float d = length(p - centre);
                cover = max(cover, 1.0 - smoothstep(radius * 0.8, radius, d));
            }
    return cover;
}

void main()
{
    vec3 p = v_Local * _SpotsPerMetre;
    vec3 albedo = _Color.rgb * v_Color.rgb;
    if (_BandColor.a > 0.0) {
        float wave = sin(v_Local.x * _BandWaves) * _BandWidth * 0.8;
        float d = abs(dot(v_Local, _BandAxis.xyz) - _BandHeight - wave);
        float band = 1.0 - smoothstep(_BandWidth * 0.85, _BandWidth, d);
        albedo = mix(albedo, _BandColor.rgb, band * _BandColor.a);
    }
    albedo = mix(albedo, _SpotColor.rgb, Spots(p, _SpotAmount, _SpotSize) * _SpotColor.a);
    albedo = mix(albedo, _FleckColor.rgb, Spots(p * 2.7 + 5.0, _SpotAmount, _SpotSize * 0.45) * _FleckColor.a);

    vec3 normal = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
    vec3 toEye = normalize(u_CameraPosition - v_World);
    vec3 toSun = -u_SunDirection;
    float sun = smoothstep(-0.15, 0.75, dot(normal, toSun)) * SunVisibility(v_Shadow);
    vec3 light = Ambient(normal) * 0.6 + u_SunColor * sun * 0.75;
    float rim = pow(1.0 - max(dot(normal, toEye), 0.0), 2.5);
    vec3 halfway = normalize(toSun + toEye);
    float highlight = pow(max(dot(normal, halfway), 0.0), 8.0 + 88.0 * _Glossiness) * _Glossiness * max(sun, 0.3);
    vec3 color = albedo * light + _RimColor.rgb * _RimColor.a * rim + u_SunColor * highlight * 0.8;
    fragColor = vec4(Fogged(color, v_World), 1.0);
}
