/*
 * Binds libcurl's functions at run time and hands out one table of them for the whole process.
 * open() fills a table by looking up each function by name. get() does this once for the system's
 * library, then initialises libcurl before it gives out the table's address. The outcome is kept,
 * pointer or null, so a failed first attempt is not repeated.
 */
#include "engine/net/curl_library.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/shared_library.h"

namespace engine {

namespace {

constexpr const char* kCurlFile = "libcurl.so.4";

}  // namespace

bool CurlLibrary::open(const char* fileName, CurlLibrary& out) {
    // Kept open for the life of the process: handles may outlive any owner.
    return openLibrary(fileName, out, [](void* library, CurlLibrary& found) {
        // The chain stops at the first function that cannot be bound, so a library that lacks one
        // counts as missing and callers need not test single pointers.
        return bindSymbol(library, "curl_global_init", found.globalInit) &&
               bindSymbol(library, "curl_easy_init", found.easyInit) &&
               bindSymbol(library, "curl_easy_setopt", found.easySetopt) &&
               bindSymbol(library, "curl_easy_getinfo", found.easyGetinfo) &&
               bindSymbol(library, "curl_easy_strerror", found.easyStrerror) &&
               bindSymbol(library, "curl_easy_cleanup", found.easyCleanup) &&
               bindSymbol(library, "curl_mime_init", found.mimeInit) &&
               bindSymbol(library, "curl_mime_addpart", found.mimeAddpart) &&
               bindSymbol(library, "curl_mime_name", found.mimeName) &&
               bindSymbol(library, "curl_mime_data", found.mimeData) &&
               bindSymbol(library, "curl_mime_filename", found.mimeFilename) &&
               bindSymbol(library, "curl_mime_type", found.mimeType) &&
               bindSymbol(library, "curl_mime_free", found.mimeFree) &&
               bindSymbol(library, "curl_multi_init", found.multiInit) &&
               bindSymbol(library, "curl_multi_add_handle", found.multiAddHandle) &&
               bindSymbol(library, "curl_multi_remove_handle", found.multiRemoveHandle) &&
               bindSymbol(library, "curl_multi_perform", found.multiPerform) &&
               bindSymbol(library, "curl_multi_info_read", found.multiInfoRead) &&
               bindSymbol(library, "curl_multi_strerror", found.multiStrerror) &&
               bindSymbol(library, "curl_multi_cleanup", found.multiCleanup);
    });
}

const CurlLibrary* CurlLibrary::get() {
    // The initialiser of a local static runs once, even when several threads arrive together.
    static const CurlLibrary* shared = []() -> const CurlLibrary* {
        // Static too, because the pointer returned below must outlive the lambda.
        static CurlLibrary library;
        if (!openOrLog(kCurlFile, library, LogLevel::Error, "The HTTP client is missing: "))
            return nullptr;
        // Has to succeed before a handle is made; otherwise the filled table is withheld.
        if (library.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            Log::error("The HTTP client does not initialise");
            return nullptr;
        }
        return &library;
    }();
    return shared;
}

}  // namespace engine
