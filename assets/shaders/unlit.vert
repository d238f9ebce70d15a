#version 300 es
// Colour and texture as they are, with no light and no fog: interface, sprites and glows.
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in mat4 a_Model;
layout(location = 8) in vec4 a_InstanceColor;
#include "skin.glsl"

uniform mat4 u_ViewProjection;

out vec2 v_Uv;
out vec4 v_Color;

void main()
{
    v_Uv = a_Uv;
    v_Color = a_Color * a_InstanceColor;
    gl_Position = u_ViewProjection * (a_Model * Skin() * vec4(a_Position, 1.0));
}
