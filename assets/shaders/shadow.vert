#version 300 es
// Depth from the sun, for the shadow map.
layout(location = 0) in vec3 a_Position;
layout(location = 4) in mat4 a_Model;
#include "skin.glsl"

uniform mat4 u_ViewProjection;

void main()
{
    gl_Position = u_ViewProjection * (a_Model * Skin() * vec4(a_Position, 1.0));
}
