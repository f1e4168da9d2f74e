#pragma once

#include <dlfcn.h>

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/runtime_libraries.h"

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

// The library bound by Library::open(fileName, library), or none after logging
// "<missing><fileName> cannot be opened" at `level` (with the loader's reason when asked, and the
// package to install for a library of the run-time list). For the get() of a library opened
// once for the process.
template <class Library>
const Library* openOrLog(const char* fileName, Library& library, LogLevel level,
                         std::string_view missing, bool withLoaderReason = false) {
    if (Library::open(fileName, library)) return &library;
    std::string message = std::string(missing) + fileName + " cannot be opened";
    const char* why = withLoaderReason ? dlerror() : nullptr;
    if (why) message += std::string(" (") + why + ")";
    if (std::string_view package = packageOf(fileName); !package.empty())
        message += "; install the package " + std::string(package);
    Log::write(level, message);
    return nullptr;
}

}  // namespace engine
