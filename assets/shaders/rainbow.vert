#version 300 es
// The rainbow skin moves like any lit surface.
#include "lit_vertex.glsl"
