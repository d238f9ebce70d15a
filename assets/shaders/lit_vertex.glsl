// The vertex stage of the lit surfaces: instanced, optionally skinned, with fog and shadow inputs.
// Instanced: every draw gives each instance its matrix and colour.
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in mat4 a_Model;
layout(location = 8) in vec4 a_InstanceColor;
#include "skin.glsl"

uniform mat4 u_ViewProjection;
uniform mat4 u_ShadowMatrix;
// World units to move along the normal before looking into the shadow map, against speckled self-shadows.
uniform float u_ShadowNormalOffset;

out vec3 v_World;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;
out vec4 v_Shadow;

void main()
{
    mat4 model = a_Model * Skin();
    vec4 world = model * vec4(a_Position, 1.0);
    // The cofactors turn normals correctly under any scale.
    mat3 m = mat3(model);
    mat3 normalMatrix = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    v_World = world.xyz;
    v_Normal = normalMatrix * a_Normal;
    v_Uv = a_Uv;
    v_Color = a_Color * a_InstanceColor;
    v_Shadow = u_ShadowMatrix * vec4(world.xyz + normalize(v_Normal) * u_ShadowNormalOffset, 1.0);
    gl_Position = u_ViewProjection * world;
}
