// A process that makes the off-screen drawing context a headless game makes, draws one frame
// of the size given (a cleared target and one shaded triangle over all of it), reads it back
// and saves it as PNG with the game's fastest writer: the least a start with a saved frame
// does, which the game's start is measured against. It starts no SDL and loads no image
// library, as the frame needs neither.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/file_io.h"
#include "engine/platform/headless_gl.h"
#include "engine/render/gl_api.h"
#include "engine/render/png_writer.h"
#include "engine/render/shader_program.h"

namespace {

constexpr const char* kVertex = R"(#version 330 core
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 330 core
out vec4 colour;
void main() {
    colour = vec4(gl_FragCoord.xy / vec2(4096.0), 0.5, 1.0);
}
)";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    if (width <= 0 || height <= 0) return 2;
    std::string error;
    auto gl = engine::HeadlessGlContext::create(width, height, error);
    if (!gl || !gl->makeCurrent()) return 1;
    const GLuint program = engine::render::buildShaderProgram(kVertex, kFragment, "bare frame");
    if (!program) return 1;
    GLuint array = 0;
    glGenVertexArrays(1, &array);
    glViewport(0, 0, width, height);
    glClearColor(0.1f, 0.15f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(program);
    glBindVertexArray(array);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    const std::size_t pitch = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(pitch * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR) return 1;
    // The frame's rows come bottom first.
    std::vector<std::uint8_t> rows(pixels.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(rows.data() + pitch * static_cast<std::size_t>(y),
                    pixels.data() + pitch * static_cast<std::size_t>(height - 1 - y), pitch);
    std::string png;
    if (!engine::writePng(width, height, rows.data(), png)) return 1;
    if (!engine::writeFileAtomic(argv[3], png).ok) return 1;
    glDeleteVertexArrays(1, &array);
    glDeleteProgram(program);
    gl.reset();
    return 0;
}
