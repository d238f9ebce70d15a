#version 300 es
precision mediump float;

uniform sampler2D _MainTex;

in vec2 v_Uv;
in vec4 v_Color;

out vec4 fragColor;

void main()
{
    fragColor = texture(_MainTex, v_Uv) * v_Color;
}
