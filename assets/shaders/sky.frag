#version 300 es
// A gradient from the horizon to the top of the sky, melting into the fog at and below the horizon, so
// that the sea's far edge disappears into it.
precision highp float;

uniform vec4 _TopColor;
uniform vec4 _HorizonColor;
uniform vec4 _FogColor;
// Turns the sky's colours around the colour wheel, 0..1.
uniform float _Hue;

in vec3 v_Direction;

out vec4 fragColor;

vec3 TurnHue(vec3 color, float turns)
{
    // Rodrigues' rotation about the grey axis.
    float angle = turns * 6.2831853;
    vec3 axis = vec3(0.57735);
    float c = cos(angle);
    return color * c + cross(axis, color) * sin(angle) + axis * dot(axis, color) * (1.0 - c);
}

void main()
{
    float height = normalize(v_Direction).y;
    vec3 top = TurnHue(_TopColor.rgb, _Hue);
    vec3 horizon = TurnHue(_HorizonColor.rgb, _Hue);
    vec3 sky = mix(horizon, top, pow(clamp(height, 0.0, 1.0), 0.6));
    float haze = 1.0 - smoothstep(-0.02, 0.12, height);
    // A little noise keeps the gentle gradient from falling into visible bands.
    float noise = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453) - 0.5;
    fragColor = vec4(mix(sky, _FogColor.rgb, haze) + noise / 255.0, 1.0);
}
