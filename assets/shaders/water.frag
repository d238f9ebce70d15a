#version 300 es
// Stylised water: a base colour with drifting bands of ripple colour, a glint toward the sun, shadows
// and fog. "_SpeedX" and "_SpeedY" move the pattern, "_WaveSpeed" makes it wobble.
precision highp float;

#include "common.glsl"

uniform vec4 _RippleColor;
uniform float _WaveSpeed;
uniform float _SpeedX;
uniform float _SpeedY;
uniform float u_Time;

in vec3 v_World;
in vec4 v_Shadow;
in vec4 v_Tint;

out vec4 fragColor;

void main()
{
    vec2 at = v_World.xz * 0.3 + vec2(_SpeedX, _SpeedY) * u_Time;
    float wobble = sin(at.y * 1.7 + u_Time * _WaveSpeed) * 0.6 + sin(at.x * 1.3 - u_Time * _WaveSpeed * 0.7) * 0.6;
    float bands = sin(at.x * 2.1 + at.y * 0.7 + wobble) * sin(at.y * 2.6 - at.x * 0.4 - wobble);
    float ripple = smoothstep(0.6, 0.75, bands);

    vec3 toEye = normalize(u_CameraPosition - v_World);
    vec3 toSun = -u_SunDirection;
    float glint = pow(max(dot(normalize(toSun + toEye), vec3(0.0, 1.0, 0.0)), 0.0), 60.0);

    // The instance's colour is the material's "_Color".
    vec3 base = v_Tint.rgb * (0.75 + 0.25 * SunVisibility(v_Shadow));
    vec3 color = mix(base, _RippleColor.rgb, ripple * _RippleColor.a) + u_SunColor * glint * 0.35;
    fragColor = vec4(Fogged(color, v_World), 1.0);
}
