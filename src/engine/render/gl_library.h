#pragma once

#include <epoxy/gl.h>

// Every GL function the engine calls, named without its "gl".
#define VANTARO_GL_FUNCTIONS(X) \
    X(ActiveTexture)            \
    X(AttachShader)             \
    X(BindBuffer)               \
    X(BindFramebuffer)          \
    X(BindRenderbuffer)         \
    X(BindTexture)              \
    X(BindVertexArray)          \
    X(BlendFunc)                \
    X(BufferData)               \
    X(CheckFramebufferStatus)   \
    X(Clear)                    \
    X(ClearColor)               \
    X(ClearDepth)               \
    X(ColorMask)                \
    X(CompileShader)            \
    X(CreateProgram)            \
    X(CreateShader)             \
    X(CullFace)                 \
    X(DeleteBuffers)            \
    X(DeleteFramebuffers)       \
    X(DeleteProgram)            \
    X(DeleteRenderbuffers)      \
    X(DeleteShader)             \
    X(DeleteTextures)           \
    X(DeleteVertexArrays)       \
    X(DepthFunc)                \
    X(DepthMask)                \
    X(Disable)                  \
    X(DrawArrays)               \
    X(DrawElements)             \
    X(Enable)                   \
    X(EnableVertexAttribArray)  \
    X(Finish)                   \
    X(FramebufferRenderbuffer)  \
    X(FramebufferTexture2D)     \
    X(GenBuffers)               \
    X(GenFramebuffers)          \
    X(GenRenderbuffers)         \
    X(GenTextures)              \
    X(GenVertexArrays)          \
    X(GetBooleanv)              \
    X(GetError)                 \
    X(GetFloatv)                \
    X(GetIntegerv)              \
    X(GetProgramInfoLog)        \
    X(GetProgramiv)             \
    X(GetShaderInfoLog)         \
    X(GetShaderiv)              \
    X(GetString)                \
    X(GetUniformLocation)       \
    X(IsEnabled)                \
    X(LinkProgram)              \
    X(PixelStorei)              \
    X(ReadBuffer)               \
    X(ReadPixels)               \
    X(RenderbufferStorage)      \
    X(Scissor)                  \
    X(ShaderSource)             \
    X(TexImage2D)               \
    X(TexParameteri)            \
    X(TexSubImage2D)            \
    X(Uniform1f)                \
    X(Uniform1i)                \
    X(Uniform1iv)               \
    X(Uniform2f)                \
    X(Uniform2fv)               \
    X(Uniform3f)                \
    X(Uniform4f)                \
    X(UniformMatrix4fv)         \
    X(UseProgram)               \
    X(VertexAttribPointer)      \
    X(Viewport)

namespace engine::render {

// libepoxy, the GL function loader, opened with the first drawing context: a start that draws
// nothing does not load it. Each member points at the loader's variable for that function, which
// starts at a resolver that rewrites it on the first call, so calls go through the variable.
struct GlLibrary {
#define VANTARO_GL_MEMBER(name) decltype(epoxy_gl##name)* name = nullptr;
    VANTARO_GL_FUNCTIONS(VANTARO_GL_MEMBER)
#undef VANTARO_GL_MEMBER
    decltype(&::epoxy_gl_version) version = nullptr;

    // The system's libepoxy, opened once; null when it or one of its functions is missing.
    static const GlLibrary* get();
    // Opens the library of that file name; false when it or one of the functions is missing.
    static bool open(const char* fileName, GlLibrary& out);
};

// The file get() opens, for messages.
inline constexpr const char* kGlLoaderFile = "libepoxy.so.0";

// The functions gl_api.h calls; all null until get() has opened the library.
extern GlLibrary boundGl;

}  // namespace engine::render
