/*
 * Finds the navigation module's file, opens it and binds its functions by name into one table
 * shared by the whole process. The path comes from the executable's folder, `open` fills a table
 * from an absolute path, and `get` joins the two once and keeps the outcome.
 */
#include "engine/navigation/nav_backend.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/executable_folder.h"
#include "engine/core/shared_library.h"

namespace engine {

namespace {

constexpr const char* kModuleFile = "libvantaro_navigation.so";

// Where an install puts the module, relative to the installed executable's folder.
#ifndef VANTARO_INSTALLED_MODULE_DIR
#define VANTARO_INSTALLED_MODULE_DIR "../lib/vantaro"
#endif

}  // namespace

// With the default install folder, an executable in /opt/game/bin looks for the module there first
// and then in /opt/game/lib/vantaro. The error_code overloads make an unreadable path count as no
// file instead of throwing.
std::string NavBackend::fileFor(const std::filesystem::path& exeFolder) {
    if (exeFolder.empty()) return {};
    const std::filesystem::path beside = exeFolder / kModuleFile;
    const std::filesystem::path installed =
        (exeFolder / VANTARO_INSTALLED_MODULE_DIR / kModuleFile).lexically_normal();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(beside, ec) &&
        std::filesystem::is_regular_file(installed, ec))
        return installed.string();
    return beside.string();
}

const char* NavBackend::fileName() {
    // The string is static so that the returned pointer stays valid after the call.
    static const std::string path = fileFor(executableFolder());
    return path.c_str();
}

bool NavBackend::open(const char* path, NavBackend& out) {
    // A bare name would make the system loader search its own folders; this also turns away the
    // empty path of an unknown executable folder.
    if (!path || path[0] != '/') return false;
    return openLibrary(path, out, [](void* library, NavBackend& found) {
        // The chain stops at the first name that fails to bind. A function added to NavBackend
        // needs its line here, or its pointer stays null even though the module opens.
        return bindSymbol(library, "vantaro_nav_build_mesh", found.buildMesh) &&
               bindSymbol(library, "vantaro_nav_free_mesh", found.freeMesh) &&
               bindSymbol(library, "vantaro_nav_nearest", found.nearest) &&
               bindSymbol(library, "vantaro_nav_area_of", found.areaOf) &&
               bindSymbol(library, "vantaro_nav_find_path", found.findPath) &&
               bindSymbol(library, "vantaro_nav_closest_point", found.closestPoint) &&
               bindSymbol(library, "vantaro_nav_straight_path", found.straightPath) &&
               bindSymbol(library, "vantaro_nav_crowd_create", found.crowdCreate) &&
               bindSymbol(library, "vantaro_nav_crowd_free", found.crowdFree) &&
               bindSymbol(library, "vantaro_nav_crowd_set_filter", found.crowdSetFilter) &&
               bindSymbol(library, "vantaro_nav_crowd_add", found.crowdAdd) &&
               bindSymbol(library, "vantaro_nav_crowd_remove", found.crowdRemove) &&
               bindSymbol(library, "vantaro_nav_crowd_request_target", found.crowdRequestTarget) &&
               bindSymbol(library, "vantaro_nav_crowd_reset_target", found.crowdResetTarget) &&
               bindSymbol(library, "vantaro_nav_crowd_halt", found.crowdHalt) &&
               bindSymbol(library, "vantaro_nav_crowd_place_at_end", found.crowdPlaceAtEnd) &&
               bindSymbol(library, "vantaro_nav_crowd_set_params", found.crowdSetParams) &&
               bindSymbol(library, "vantaro_nav_crowd_update", found.crowdUpdate) &&
               bindSymbol(library, "vantaro_nav_crowd_agent", found.crowdAgent) &&
               bindSymbol(library, "vantaro_nav_crowd_corridor", found.crowdCorridor);
    });
}

const NavBackend* NavBackend::get() {
    static NavBackend backend;
    // A static initialiser runs once, even with several threads calling, so a failed opening is
    // remembered as null and not tried again.
    static const NavBackend* shared =
        openOrLog(fileName(), backend, LogLevel::Error, "NavMesh: no mesh can be built: ", true);
    return shared;
}

}  // namespace engine
