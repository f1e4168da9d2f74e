/*
 * Binds the EGL side of the GL loader library into boundEgl at the first get() and keeps the
 * outcome, so a failure is not tried again.
 */
#include "engine/platform/egl_library.h"

#include "engine/core/shared_library.h"
#include "engine/render/gl_library.h"

namespace engine {

EglLibrary boundEgl;

bool EglLibrary::open(const char* fileName, EglLibrary& out) {
    return openLibrary(fileName, out, [](void* library, EglLibrary& found) {
        bool all = bindSymbol(library, "epoxy_has_egl_extension", found.hasExtension);
#define VANTARO_EGL_BIND(name) all = all && bindSymbol(library, "epoxy_egl" #name, found.name);
        // Expands to one binding per name in the list, so a function added there is bound here
        // too.
        VANTARO_EGL_FUNCTIONS(VANTARO_EGL_BIND)
#undef VANTARO_EGL_BIND
        return all;
    });
}

const EglLibrary* EglLibrary::get() {
    static const EglLibrary* shared = open(render::kGlLoaderFile, boundEgl) ? &boundEgl : nullptr;
    return shared;
}

}  // namespace engine
