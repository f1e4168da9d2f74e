#include "engine/navigation/nav_backend.h"

#include <unistd.h>

#include <climits>
#include <string>

#include "engine/core/shared_library.h"

namespace engine {

namespace {

constexpr const char* kModuleFile = "libvantaro_navigation.so";

// The folder of the running executable, from the kernel: no search path or variable moves it.
// Empty when the kernel does not say.
std::string moduleBesideExecutable() {
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    std::string exe(path, static_cast<size_t>(length));
    size_t slash = exe.rfind('/');
    if (slash == std::string::npos) return {};
    return exe.substr(0, slash + 1) + kModuleFile;
}

}  // namespace

const char* NavBackend::fileName() {
    static const std::string path = moduleBesideExecutable();
    return path.c_str();
}

bool NavBackend::open(const char* path, NavBackend& out) {
    if (!path || path[0] != '/') return false;
    return openLibrary(path, out, [](void* library, NavBackend& found) {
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
    static const NavBackend* shared =
        openOrLog(fileName(), backend, LogLevel::Error, "NavMesh: no mesh can be built: ", true);
    return shared;
}

}  // namespace engine
