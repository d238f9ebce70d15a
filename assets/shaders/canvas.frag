#version 300 es
precision mediump float;

uniform sampler2D u_Atlas;
// 1 for a texture that cameras drew, whose colour is premultiplied by its opacity.
uniform float u_Premultiplied;

in vec2 v_Uv;
in vec4 v_Color;

out vec4 fragColor;

void main()
{
    vec4 color = v_Color;
    color.rgb *= mix(1.0, color.a, u_Premultiplied);
    fragColor = texture(u_Atlas, v_Uv) * color;
}
