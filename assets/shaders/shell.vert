#version 300 es
// The vertex stage of the egg shells: a lit surface that also hands on the vertex's own place in its
// mesh, so that the speckles stay painted on the shell however it moves or bends.
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in mat4 a_Model;
layout(location = 8) in vec4 a_InstanceColor;
#include "skin.glsl"

uniform mat4 u_ViewProjection;
uniform mat4 u_ShadowMatrix;
uniform float u_ShadowNormalOffset;

out vec3 v_World;
out vec3 v_Normal;
out vec3 v_Local;
out vec4 v_Color;
out vec4 v_Shadow;

void main()
{
    mat4 model = a_Model * Skin();
    vec4 world = model * vec4(a_Position, 1.0);
    mat3 m = mat3(model);
    mat3 normalMatrix = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    v_World = world.xyz;
    v_Normal = normalMatrix * a_Normal;
    v_Local = a_Position;
    v_Color = a_Color * a_InstanceColor;
    v_Shadow = u_ShadowMatrix * vec4(world.xyz + normalize(v_Normal) * u_ShadowNormalOffset, 1.0);
    gl_Position = u_ViewProjection * world;
}
