#pragma once

// The engine's one way in to OpenGL ES 3.0. Only the engine's own .cpp files include it.
#include <GLES3/gl3.h>
