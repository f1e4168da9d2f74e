#include "engine/net/curl_library.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr const char* kCurlFile = "libcurl.so.4";

template <class Function>
bool bind(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(dlsym(library, name));
    return out != nullptr;
}

}  // namespace

bool CurlLibrary::open(const char* fileName, CurlLibrary& out) {
    void* library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    CurlLibrary found;
    bool complete = bind(library, "curl_global_init", found.globalInit) &&
                    bind(library, "curl_easy_init", found.easyInit) &&
                    bind(library, "curl_easy_setopt", found.easySetopt) &&
                    bind(library, "curl_easy_getinfo", found.easyGetinfo) &&
                    bind(library, "curl_easy_strerror", found.easyStrerror) &&
                    bind(library, "curl_easy_cleanup", found.easyCleanup) &&
                    bind(library, "curl_mime_init", found.mimeInit) &&
                    bind(library, "curl_mime_addpart", found.mimeAddpart) &&
                    bind(library, "curl_mime_name", found.mimeName) &&
                    bind(library, "curl_mime_data", found.mimeData) &&
                    bind(library, "curl_mime_filename", found.mimeFilename) &&
                    bind(library, "curl_mime_type", found.mimeType) &&
                    bind(library, "curl_mime_free", found.mimeFree) &&
                    bind(library, "curl_multi_init", found.multiInit) &&
                    bind(library, "curl_multi_add_handle", found.multiAddHandle) &&
                    bind(library, "curl_multi_remove_handle", found.multiRemoveHandle) &&
                    bind(library, "curl_multi_perform", found.multiPerform) &&
                    bind(library, "curl_multi_info_read", found.multiInfoRead) &&
                    bind(library, "curl_multi_strerror", found.multiStrerror) &&
                    bind(library, "curl_multi_cleanup", found.multiCleanup);
    if (!complete) {
        dlclose(library);
        return false;
    }
    // Kept open for the life of the process: handles may outlive any owner.
    out = found;
    return true;
}

const CurlLibrary* CurlLibrary::get() {
    static const CurlLibrary* shared = []() -> const CurlLibrary* {
        static CurlLibrary library;
        if (!open(kCurlFile, library)) {
            Log::error(std::string("The HTTP client is missing: ") + kCurlFile +
                       " cannot be opened");
            return nullptr;
        }
        if (library.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            Log::error("The HTTP client does not initialise");
            return nullptr;
        }
        return &library;
    }();
    return shared;
}

}  // namespace engine
