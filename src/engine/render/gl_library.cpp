/*
 * Binds libepoxy's symbols into boundGl on the first get() and keeps the outcome, good or bad, for
 * the whole process; the first symbol that is missing skips the remaining lookups and fails the
 * open.
 */
#include "engine/render/gl_library.h"

#include "engine/core/shared_library.h"

namespace engine::render {

GlLibrary boundGl;

bool GlLibrary::open(const char* fileName, GlLibrary& out) {
    return openLibrary(fileName, out, [](void* library, GlLibrary& found) {
        bool all = bindSymbol(library, "epoxy_gl_version", found.version);
#define VANTARO_GL_BIND(name) all = all && bindSymbol(library, "epoxy_gl" #name, found.name);
        VANTARO_GL_FUNCTIONS(VANTARO_GL_BIND)
#undef VANTARO_GL_BIND
        return all;
    });
}

const GlLibrary* GlLibrary::get() {
    static const GlLibrary* shared = open(kGlLoaderFile, boundGl) ? &boundGl : nullptr;
    return shared;
}

}  // namespace engine::render
