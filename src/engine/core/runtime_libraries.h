#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A system library the game opens at run time rather than links, and what the player goes
// without when it is missing.
struct RuntimeLibrary {
    const char* file;     // the soname opened
    const char* package;  // the Debian package that installs it
    const char* without;  // what is lost without it
};

std::span<const RuntimeLibrary> runtimeLibraries();
// The Debian package of a library of the list; empty for any other file.
std::string_view packageOf(std::string_view file);

// The folders the loader searches: LD_LIBRARY_PATH, those of /etc/ld.so.conf, the C library's
// own and the standard ones.
std::vector<std::filesystem::path> libraryFolders();
// The libraries of the list that none of `folders` holds.
std::vector<RuntimeLibrary> missingRuntimeLibraries(
    const std::vector<std::filesystem::path>& folders);
// The error line for a missing library, naming its package.
std::string missingLibraryLine(const RuntimeLibrary& library);

// Logs one error line for each library of the list that is not installed. It only looks for
// the files: the libraries are still opened when first needed.
void reportMissingRuntimeLibraries();

}  // namespace engine
