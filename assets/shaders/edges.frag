#version 300 es
// Smooths the stair steps of the finished picture's edges: where brightness changes across a pixel, it
// blends along the edge, never across it. One pass, nine reads a pixel.
precision highp float;

uniform sampler2D u_Picture;
uniform vec2 u_Texel;

in vec2 v_Uv;
out vec4 o_Color;

// How far along an edge to reach, in pixels, and how faint a change is left alone.
const float Reach = 8.0;
const float Faintest = 1.0 / 128.0;
const float Share = 1.0 / 8.0;

float Brightness(vec3 color)
{
    return dot(color, vec3(0.299, 0.587, 0.114));
}

vec3 At(vec2 uv)
{
    return texture(u_Picture, uv).rgb;
}

void main()
{
    vec3 middle = At(v_Uv);
    float m = Brightness(middle);
    float nw = Brightness(At(v_Uv + vec2(-1.0, 1.0) * u_Texel));
    float ne = Brightness(At(v_Uv + vec2(1.0, 1.0) * u_Texel));
    float sw = Brightness(At(v_Uv + vec2(-1.0, -1.0) * u_Texel));
    float se = Brightness(At(v_Uv + vec2(1.0, -1.0) * u_Texel));
    float lowest = min(m, min(min(nw, ne), min(sw, se)));
    float highest = max(m, max(max(nw, ne), max(sw, se)));

    // Across the brightness change, turned a quarter: along the edge.
    vec2 along = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float damping = max((nw + ne + sw + se) * 0.25 * Share, Faintest);
    float scale = 1.0 / (min(abs(along.x), abs(along.y)) + damping);
    along = clamp(along * scale, vec2(-Reach), vec2(Reach)) * u_Texel;

    vec3 near = 0.5 * (At(v_Uv + along * (1.0 / 3.0 - 0.5)) + At(v_Uv + along * (2.0 / 3.0 - 0.5)));
    vec3 wide = near * 0.5 + 0.25 * (At(v_Uv - along * 0.5) + At(v_Uv + along * 0.5));
    float w = Brightness(wide);
    // Reaching too far crossed into something else: keep the nearer blend.
    o_Color = vec4(w < lowest || w > highest ? near : wide, 1.0);
}
