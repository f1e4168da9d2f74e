#pragma once

#include <epoxy/egl.h>

// Every EGL function the engine calls, named without its "egl".
#define VANTARO_EGL_FUNCTIONS(X) \
    X(BindAPI)                   \
    X(ChooseConfig)              \
    X(CreateContext)             \
    X(DestroyContext)            \
    X(GetError)                  \
    X(GetPlatformDisplayEXT)     \
    X(Initialize)                \
    X(MakeCurrent)               \
    X(Terminate)

namespace engine {

// libepoxy's EGL side, opened with the first off-screen context. As with GlLibrary, each member
// points at the loader's variable for that function and calls go through the variable.
struct EglLibrary {
#define VANTARO_EGL_MEMBER(name) decltype(epoxy_egl##name)* name = nullptr;
    VANTARO_EGL_FUNCTIONS(VANTARO_EGL_MEMBER)
#undef VANTARO_EGL_MEMBER
    decltype(&::epoxy_has_egl_extension) hasExtension = nullptr;

    // The system's libepoxy, opened once; null when it or one of its functions is missing.
    static const EglLibrary* get();
    // Opens the library of that file name; false when it or one of the functions is missing.
    static bool open(const char* fileName, EglLibrary& out);
};

// The functions egl_api.h calls; all null until get() has opened the library.
extern EglLibrary boundEgl;

}  // namespace engine
