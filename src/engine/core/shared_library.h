#pragma once

#include <dlfcn.h>

namespace engine {

// A system library opened at run time, for the ones a start that never needs them should not
// load. Kept open for the life of the process.
inline void* openSharedLibrary(const char* fileName) {
    return dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
}

inline void closeSharedLibrary(void* library) {
    if (library) dlclose(library);
}

// Binds one function of an opened library; false when the library lacks it.
template <class Function>
bool bindSymbol(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(dlsym(library, name));
    return out != nullptr;
}

// Opens `fileName` and binds its functions into `out` through bind(library, found), which
// answers whether every one was found. When the library or a function is missing, `out` is left
// as it was and the library closed.
template <class Library, class Bind>
bool openLibrary(const char* fileName, Library& out, Bind bind) {
    void* library = openSharedLibrary(fileName);
    if (!library) return false;
    Library found;
    if (!bind(library, found)) {
        closeSharedLibrary(library);
        return false;
    }
    out = found;
    return true;
}

}  // namespace engine
