// Skinned meshes: each vertex follows its four joints by their weights. The renderer sets
// u_IsSkinned and u_Joints for each skinned draw.
layout(location = 9) in vec4 a_Joints;
layout(location = 10) in vec4 a_Weights;

uniform float u_IsSkinned;
uniform mat4 u_Joints[48];

mat4 Skin()
{
    if (u_IsSkinned < 0.5)
        return mat4(1.0);
    return a_Weights.x * u_Joints[int(a_Joints.x)] + a_Weights.y * u_Joints[int(a_Joints.y)] +
           a_Weights.z * u_Joints[int(a_Joints.z)] + a_Weights.w * u_Joints[int(a_Joints.w)];
}
