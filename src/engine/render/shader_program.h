#pragma once

#include "engine/render/gl_api.h"

namespace engine::render {

// Compiles and links a vertex and a fragment shader into a program. On failure logs why, naming
// the shaders by `what` ("canvas", "world"), and gives 0.
GLuint buildShaderProgram(const char* vertexSource, const char* fragmentSource, const char* what);

}  // namespace engine::render
