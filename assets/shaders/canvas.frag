#version 300 es
precision mediump float;

uniform sampler2D u_Atlas;

in vec2 v_Uv;
in vec4 v_Color;

out vec4 fragColor;

void main()
{
    fragColor = texture(u_Atlas, v_Uv) * v_Color;
}
