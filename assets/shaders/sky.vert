#version 300 es
// One triangle over the whole screen, at the far plane, behind everything already drawn.
uniform mat4 u_InverseViewProjection;

out vec3 v_Direction;

void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 near = u_InverseViewProjection * vec4(corner, -1.0, 1.0);
    vec4 far = u_InverseViewProjection * vec4(corner, 1.0, 1.0);
    v_Direction = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
