/*
 * Points the usual gl names at the members of boundGl. The libepoxy header, which gl_library.h
 * brings in, already defines these names as macros, so each is undefined before it gets its new
 * meaning. A name not listed here keeps libepoxy's own macro, which refers to the loader's
 * variable directly and would need linking against it. A new function therefore needs an entry
 * here and one in VANTARO_GL_FUNCTIONS, which creates the member and binds it. The members are
 * null until GlLibrary::get() has succeeded, so no call may come earlier.
 */
#pragma once

// OpenGL as plain GL calls: types and enums come from libepoxy's header, and each call goes
// through the loader's variable bound at run time (GlLibrary), so nothing links the loader.
// Only for code that runs with a drawing context made.
#include "engine/render/gl_library.h"

// glClear(mask) becomes (*::engine::render::boundGl.Clear)(mask). The member points at the
// loader's function pointer, so the star reads that variable anew at each call and picks up the
// address the resolver has put there. A copy of the pointer taken early would go on calling the
// resolver. The leading :: makes the macro work inside any namespace.
#define VANTARO_GL_CALL(name) (*::engine::render::boundGl.name)

#undef glActiveTexture
// These macros take no parameters, so the argument list after the name is passed on as written and
// the compiler checks it against the function's real type.
#define glActiveTexture VANTARO_GL_CALL(ActiveTexture)
#undef glAttachShader
#define glAttachShader VANTARO_GL_CALL(AttachShader)
#undef glBindBuffer
#define glBindBuffer VANTARO_GL_CALL(BindBuffer)
#undef glBindFramebuffer
#define glBindFramebuffer VANTARO_GL_CALL(BindFramebuffer)
#undef glBindRenderbuffer
#define glBindRenderbuffer VANTARO_GL_CALL(BindRenderbuffer)
#undef glBindTexture
#define glBindTexture VANTARO_GL_CALL(BindTexture)
#undef glBindVertexArray
#define glBindVertexArray VANTARO_GL_CALL(BindVertexArray)
#undef glBlendFunc
#define glBlendFunc VANTARO_GL_CALL(BlendFunc)
#undef glBufferData
#define glBufferData VANTARO_GL_CALL(BufferData)
#undef glCheckFramebufferStatus
#define glCheckFramebufferStatus VANTARO_GL_CALL(CheckFramebufferStatus)
#undef glClear
// Clearing obeys the scissor box and the colour and depth masks in force, so state left by earlier
// drawing can limit it.
#define glClear VANTARO_GL_CALL(Clear)
#undef glClearColor
#define glClearColor VANTARO_GL_CALL(ClearColor)
#undef glClearDepth
#define glClearDepth VANTARO_GL_CALL(ClearDepth)
#undef glColorMask
#define glColorMask VANTARO_GL_CALL(ColorMask)
#undef glCompileShader
#define glCompileShader VANTARO_GL_CALL(CompileShader)
#undef glCreateProgram
#define glCreateProgram VANTARO_GL_CALL(CreateProgram)
#undef glCreateShader
#define glCreateShader VANTARO_GL_CALL(CreateShader)
#undef glCullFace
#define glCullFace VANTARO_GL_CALL(CullFace)
#undef glDeleteBuffers
#define glDeleteBuffers VANTARO_GL_CALL(DeleteBuffers)
#undef glDeleteFramebuffers
#define glDeleteFramebuffers VANTARO_GL_CALL(DeleteFramebuffers)
#undef glDeleteProgram
#define glDeleteProgram VANTARO_GL_CALL(DeleteProgram)
#undef glDeleteRenderbuffers
#define glDeleteRenderbuffers VANTARO_GL_CALL(DeleteRenderbuffers)
#undef glDeleteShader
#define glDeleteShader VANTARO_GL_CALL(DeleteShader)
#undef glDeleteTextures
#define glDeleteTextures VANTARO_GL_CALL(DeleteTextures)
#undef glDeleteVertexArrays
#define glDeleteVertexArrays VANTARO_GL_CALL(DeleteVertexArrays)
#undef glDepthFunc
#define glDepthFunc VANTARO_GL_CALL(DepthFunc)
#undef glDepthMask
#define glDepthMask VANTARO_GL_CALL(DepthMask)
#undef glDisable
#define glDisable VANTARO_GL_CALL(Disable)
#undef glDrawArrays
#define glDrawArrays VANTARO_GL_CALL(DrawArrays)
#undef glDrawElements
#define glDrawElements VANTARO_GL_CALL(DrawElements)
#undef glEnable
#define glEnable VANTARO_GL_CALL(Enable)
#undef glEnableVertexAttribArray
#define glEnableVertexAttribArray VANTARO_GL_CALL(EnableVertexAttribArray)
#undef glFinish
#define glFinish VANTARO_GL_CALL(Finish)
#undef glFramebufferRenderbuffer
#define glFramebufferRenderbuffer VANTARO_GL_CALL(FramebufferRenderbuffer)
#undef glFramebufferTexture2D
#define glFramebufferTexture2D VANTARO_GL_CALL(FramebufferTexture2D)
#undef glGenBuffers
#define glGenBuffers VANTARO_GL_CALL(GenBuffers)
#undef glGenFramebuffers
#define glGenFramebuffers VANTARO_GL_CALL(GenFramebuffers)
#undef glGenRenderbuffers
#define glGenRenderbuffers VANTARO_GL_CALL(GenRenderbuffers)
#undef glGenTextures
#define glGenTextures VANTARO_GL_CALL(GenTextures)
#undef glGenVertexArrays
#define glGenVertexArrays VANTARO_GL_CALL(GenVertexArrays)
#undef glGetBooleanv
#define glGetBooleanv VANTARO_GL_CALL(GetBooleanv)
#undef glGetError
// Reading an error also clears it, so a second call does not see the same flag again;
// clearErrors() in the graphics device code loops on this.
#define glGetError VANTARO_GL_CALL(GetError)
#undef glGetFloatv
#define glGetFloatv VANTARO_GL_CALL(GetFloatv)
#undef glGetIntegerv
// An unknown name raises an error and leaves the output as it was, so callers give the variable a
// value first, as readGraphicsDevice() does.
#define glGetIntegerv VANTARO_GL_CALL(GetIntegerv)
#undef glGetProgramInfoLog
#define glGetProgramInfoLog VANTARO_GL_CALL(GetProgramInfoLog)
#undef glGetProgramiv
#define glGetProgramiv VANTARO_GL_CALL(GetProgramiv)
#undef glGetShaderInfoLog
#define glGetShaderInfoLog VANTARO_GL_CALL(GetShaderInfoLog)
#undef glGetShaderiv
#define glGetShaderiv VANTARO_GL_CALL(GetShaderiv)
#undef glGetString
// The result may be null, for instance on an error, so it is tested before a string is made from
// it, as in glText().
#define glGetString VANTARO_GL_CALL(GetString)
#undef glGetUniformLocation
#define glGetUniformLocation VANTARO_GL_CALL(GetUniformLocation)
#undef glIsEnabled
#define glIsEnabled VANTARO_GL_CALL(IsEnabled)
#undef glLinkProgram
#define glLinkProgram VANTARO_GL_CALL(LinkProgram)
#undef glPixelStorei
// The setting stays in the context and applies to later texture uploads or pixel reads, not just
// the next one.
#define glPixelStorei VANTARO_GL_CALL(PixelStorei)
#undef glReadBuffer
#define glReadBuffer VANTARO_GL_CALL(ReadBuffer)
#undef glReadPixels
#define glReadPixels VANTARO_GL_CALL(ReadPixels)
#undef glRenderbufferStorage
#define glRenderbufferStorage VANTARO_GL_CALL(RenderbufferStorage)
#undef glScissor
#define glScissor VANTARO_GL_CALL(Scissor)
#undef glShaderSource
#define glShaderSource VANTARO_GL_CALL(ShaderSource)
#undef glTexImage2D
#define glTexImage2D VANTARO_GL_CALL(TexImage2D)
#undef glTexParameteri
#define glTexParameteri VANTARO_GL_CALL(TexParameteri)
#undef glTexSubImage2D
#define glTexSubImage2D VANTARO_GL_CALL(TexSubImage2D)
#undef glUniform1f
#define glUniform1f VANTARO_GL_CALL(Uniform1f)
#undef glUniform1i
#define glUniform1i VANTARO_GL_CALL(Uniform1i)
#undef glUniform1iv
#define glUniform1iv VANTARO_GL_CALL(Uniform1iv)
#undef glUniform2f
#define glUniform2f VANTARO_GL_CALL(Uniform2f)
#undef glUniform2fv
#define glUniform2fv VANTARO_GL_CALL(Uniform2fv)
#undef glUniform3f
#define glUniform3f VANTARO_GL_CALL(Uniform3f)
#undef glUniform4f
#define glUniform4f VANTARO_GL_CALL(Uniform4f)
#undef glUniformMatrix4fv
#define glUniformMatrix4fv VANTARO_GL_CALL(UniformMatrix4fv)
#undef glUseProgram
#define glUseProgram VANTARO_GL_CALL(UseProgram)
#undef glVertexAttribPointer
#define glVertexAttribPointer VANTARO_GL_CALL(VertexAttribPointer)
#undef glViewport
// The entries follow the same order as VANTARO_GL_FUNCTIONS, which makes the two lists easy to
// compare.
#define glViewport VANTARO_GL_CALL(Viewport)
