#pragma once

// Inside the navigation module only: the Detour objects behind the plain handles.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <type_traits>

#include "engine/navigation/nav_backend.h"

#define VANTARO_NAV_EXPORT extern "C" __attribute__((visibility("default")))

static_assert(std::is_same_v<dtPolyRef, engine::NavPolygon>,
              "the module passes Detour's polygon references as they are");

struct engine::NavBackendMesh {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
};

namespace engine::nav_module {

// Polygons carry their area's mask bit as flags, so including a mask's flags admits exactly the
// mask's areas.
inline dtQueryFilter filterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    return filter;
}

}  // namespace engine::nav_module
