/*
 * Turns a pair of GLSL sources into a linked program, compiling the vertex stage first and the
 * fragment stage only if that succeeds. Each failure path deletes the GL objects made so far and
 * ends in 0. A GL context must be current, and the caller owns the returned program.
 */
#include "engine/render/shader_program.h"

#include <string>

#include "engine/core/log.h"

namespace engine::render {

namespace {

GLuint compileStage(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        // GL cuts a longer log to fit, at most 1023 characters and the terminating null.
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint buildShaderProgram(const char* vertexSource, const char* fragmentSource, const char* what) {
    std::string error;
    GLuint vertex = compileStage(GL_VERTEX_SHADER, vertexSource, error);
    GLuint fragment = vertex ? compileStage(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        Log::warning(std::string("The ") + what + " shaders do not compile: " + error);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader deleted while attached is only marked; GL frees it once the program is deleted, so
    // both failure and success need no further cleanup.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::warning(std::string("The ") + what + " shaders do not link: " + log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace engine::render
