#pragma once

// The built mesh, held in the navigation module. Only the navigation sources include this
// header: the rest of the game sees the mesh through nav_mesh.h, nav_mesh_surface.h and
// nav_mesh_agent.h.

#include <array>

#include "engine/navigation/nav_backend.h"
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

class NavMeshData {
  public:
    // Takes the module's mesh.
    NavMeshData(const NavBackend& backend, NavBackendMesh* mesh,
                const NavMeshBuildSettings& settings);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    const NavBackend& backend() const { return backend_; }
    NavBackendMesh* mesh() const { return mesh_; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    // How far from a walker's point the mesh is looked for (half sizes of a box).
    DetourPoint reach() const;

    // The nearest polygon within the half sizes on the areas of the mask; false when there is
    // none.
    bool nearest(const Vec3& point, const DetourPoint& halfExtents, int areaMask,
                 NavPolygon& polygon, Vec3& onMesh) const;
    int areaMaskOf(NavPolygon polygon) const;
    NavMeshPath path(const Vec3& from, const Vec3& to, int areaMask) const;
    // The corners of the path through the polygons from `from` to `to` (both on the path).
    std::vector<Vec3> corners(const Vec3& from, const Vec3& to, const NavPolygon* polygons,
                              int count) const;

  private:
    const NavBackend& backend_;
    NavBackendMesh* mesh_ = nullptr;
    NavMeshBuildSettings settings_;
};

}  // namespace engine
