#version 300 es
// The sea: flat tiles whose pattern is laid in world space, so that neighbouring tiles join.
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 4) in mat4 a_Model;
layout(location = 8) in vec4 a_InstanceColor;

uniform mat4 u_ViewProjection;
uniform mat4 u_ShadowMatrix;

out vec3 v_World;
out vec4 v_Shadow;
out vec4 v_Tint;

void main()
{
    vec4 world = a_Model * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Shadow = u_ShadowMatrix * world;
    v_Tint = a_InstanceColor;
    gl_Position = u_ViewProjection * world;
}
