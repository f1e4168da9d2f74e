#pragma once

// EGL as plain EGL calls through the loader's variables bound at run time (EglLibrary). Only for
// code that runs after EglLibrary::get() has succeeded.
#include "engine/platform/egl_library.h"

#define VANTARO_EGL_CALL(name) (*::engine::boundEgl.name)

#undef eglBindAPI
#define eglBindAPI VANTARO_EGL_CALL(BindAPI)
#undef eglChooseConfig
#define eglChooseConfig VANTARO_EGL_CALL(ChooseConfig)
#undef eglCreateContext
#define eglCreateContext VANTARO_EGL_CALL(CreateContext)
#undef eglDestroyContext
#define eglDestroyContext VANTARO_EGL_CALL(DestroyContext)
#undef eglGetError
#define eglGetError VANTARO_EGL_CALL(GetError)
#undef eglGetPlatformDisplayEXT
#define eglGetPlatformDisplayEXT VANTARO_EGL_CALL(GetPlatformDisplayEXT)
#undef eglInitialize
#define eglInitialize VANTARO_EGL_CALL(Initialize)
#undef eglMakeCurrent
#define eglMakeCurrent VANTARO_EGL_CALL(MakeCurrent)
#undef eglTerminate
#define eglTerminate VANTARO_EGL_CALL(Terminate)
