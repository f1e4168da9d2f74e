/*
 * Finds which of the system libraries opened at run time are absent from disk and logs an error
 * for each. A fixed table pairs each soname with its package and what is lost; the folder list
 * comes from the environment, the loader configuration, the C library's own location and a few
 * standard paths, and each table entry is looked for in all of them. No library is opened and no
 * result is kept, so each report searches the file system again.
 */
#include "engine/core/runtime_libraries.h"

#include <dlfcn.h>
#include <glob.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr RuntimeLibrary kLibraries[] = {
    {"libSDL2-2.0.so.0", "libsdl2-2.0-0", "no window is opened and no sound played"},
    {"libpng16.so.16", "libpng16-16", "no PNG pictures are loaded"},
    {"libjpeg.so.62", "libjpeg62-turbo", "no JPEG pictures are loaded"},
    {"libSDL2_mixer-2.0.so.0", "libsdl2-mixer-2.0-0", "no sound is played"},
    {"libepoxy.so.0", "libepoxy0", "nothing is drawn"},
    {"libEGL.so.1", "libegl1", "no picture is drawn without a window"},
    {"libcrypto.so.3", "libssl3", "saves cannot be enciphered"},
    {"libcurl.so.4", "libcurl4", "reports cannot be sent"},
};

// Relative paths and repeats are dropped, so an empty piece of LD_LIBRARY_PATH adds nothing; the
// first mention fixes a folder's place.
void addFolder(std::vector<fs::path>& folders, const fs::path& folder) {
    if (folder.empty() || !folder.is_absolute()) return;
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
        folders.push_back(folder);
}

// The folders of an ld.so.conf file and of the files it includes.
void readLoaderConfig(const fs::path& file, std::vector<fs::path>& folders, int depth) {
    // Ends include cycles: a file that includes itself is read at depths 0 to 4 and then left.
    if (depth > 4) return;
    std::ifstream in(file);
    std::string line;
    // A file that cannot be opened fails the first getline and adds no folder.
    while (std::getline(in, line)) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        if (line.starts_with("include")) {
            std::string pattern = line.substr(7);
            pattern.erase(0, pattern.find_first_not_of(" \t"));
            if (!pattern.empty() && pattern.front() != '/')
                pattern = (file.parent_path() / pattern).string();
            // Zeroed so that globfree can run even when glob matched nothing.
            glob_t found{};
            if (::glob(pattern.c_str(), 0, nullptr, &found) == 0)
                for (size_t i = 0; i < found.gl_pathc; ++i)
                    readLoaderConfig(found.gl_pathv[i], folders, depth + 1);
            ::globfree(&found);
        } else {
            addFolder(folders, line);
        }
    }
}

}  // namespace

std::span<const RuntimeLibrary> runtimeLibraries() {
    return kLibraries;
}

// Compares text, not pointers; the view returned points into a string literal and so outlives the
// call.
std::string_view packageOf(std::string_view file) {
    for (const RuntimeLibrary& library : kLibraries)
        if (file == library.file) return library.package;
    return {};
}

std::vector<fs::path> libraryFolders() {
    std::vector<fs::path> folders;
    if (const char* paths = std::getenv("LD_LIBRARY_PATH")) {
        std::string all = paths;
        size_t start = 0;
        // The last piece has no colon after it, so min() cuts it at the end. "/a:/b" gives pieces
        // at 0 and 3, then start is 6, past the size of 5.
        while (start <= all.size()) {
            size_t end = std::min(all.find(':', start), all.size());
            addFolder(folders, all.substr(start, end - start));
            start = end + 1;
        }
    }
    readLoaderConfig("/etc/ld.so.conf", folders, 0);
    Dl_info info{};
    // The file that holds write() is the C library, so its folder is one the loader really used,
    // such as an architecture's own subfolder.
    if (::dladdr(reinterpret_cast<void*>(&::write), &info) && info.dli_fname)
        addFolder(folders, fs::path(info.dli_fname).parent_path());
    for (const char* standard : {"/lib", "/usr/lib", "/lib64", "/usr/lib64", "/usr/local/lib"})
        addFolder(folders, standard);
    return folders;
}

std::vector<RuntimeLibrary> missingRuntimeLibraries(const std::vector<fs::path>& folders) {
    std::vector<RuntimeLibrary> missing;
    for (const RuntimeLibrary& library : kLibraries) {
        // With no folders any_of is false, so every library counts as missing.
        bool found = std::any_of(folders.begin(), folders.end(), [&](const fs::path& folder) {
            // With an error code, a folder that cannot be read counts as not holding the file
            // instead of throwing.
            std::error_code ec;
            return fs::exists(folder / library.file, ec);
        });
        if (!found) missing.push_back(library);
    }
    return missing;
}

std::string missingLibraryLine(const RuntimeLibrary& library) {
    return std::string("The library ") + library.file + " is missing (install the package " +
           library.package + "): " + library.without;
}

void reportMissingRuntimeLibraries() {
    for (const RuntimeLibrary& library : missingRuntimeLibraries(libraryFolders()))
        Log::error(missingLibraryLine(library));
}

}  // namespace engine
