#pragma once

// The built mesh on Detour. Only the navigation sources include this header: the rest of the
// game sees the mesh through nav_mesh.h, nav_mesh_surface.h and nav_mesh_agent.h.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_build.h"

namespace engine {

using DetourPoint = std::array<float, 3>;

inline DetourPoint toDetour(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline Vec3 fromDetour(const float* p) {
    return {p[0], p[1], p[2]};
}

// Polygons carry their area and, as flags, the area's mask bit, so a filter that includes the
// flags of a mask admits exactly the areas of the mask.
inline unsigned short areaFlags(int areaMask) {
    return static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu);
}

class NavMeshData {
  public:
    // Takes the mesh; false from valid() when the query could not be made.
    NavMeshData(dtNavMesh* mesh, const NavMeshBuildSettings& settings);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    bool valid() const { return query_ != nullptr; }
    dtNavMesh* mesh() const { return mesh_; }
    const dtNavMeshQuery& query() const { return *query_; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    // How far from a walker's point the mesh is looked for (half sizes of a box).
    DetourPoint reach() const;

    static dtQueryFilter filter(int areaMask);
    // The nearest polygon within the half sizes; false when there is none.
    bool nearest(const Vec3& point, const DetourPoint& halfExtents, const dtQueryFilter& filter,
                 dtPolyRef& polygon, Vec3& onMesh) const;
    int areaMaskOf(dtPolyRef polygon) const;
    NavMeshPath path(const Vec3& from, const Vec3& to, int areaMask) const;
    // The corners of the path through the polygons from `from` to `to` (both on the path).
    std::vector<Vec3> corners(const Vec3& from, const Vec3& to, const dtPolyRef* polygons,
                              int count) const;

  private:
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    NavMeshBuildSettings settings_;
};

}  // namespace engine
