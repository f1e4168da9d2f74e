#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class NavMeshData;
struct NavBackend;

// How a navigation mesh is cut from its geometry: the walkers it is made for (the mesh keeps
// `agentRadius` away from walls and ledges) and the voxel grid that samples the geometry.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // The highest step a walker climbs.
    float agentClimb = 0.4f;
    // The steepest walkable slope, in degrees.
    float agentSlope = 45.0f;
    // The grid's cell across; 0 takes a third of the radius.
    float voxelSize = 0;
    // Islands smaller than this (square units) are dropped.
    float minRegionArea = 2.0f;
};

// A piece of geometry the mesh is built on, in world space: a turned box or a triangle list.
// Its upward faces become walkable surface of `area`; an obstacle is solid and walkable nowhere.
struct NavMeshBuildSource {
    static constexpr int kObstacle = -1;
    enum class Shape { Box, Triangles };

    Shape shape = Shape::Box;
    // Box: `size` about `position`, turned by `rotation`.
    Vec3 position;
    Quat rotation;
    Vec3 size = Vec3::one();
    // Triangles: three indices a triangle into `vertices`; either winding faces up.
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    int area = 0;

    static NavMeshBuildSource box(const Vec3& position, const Vec3& size, int area = 0,
                                  const Quat& rotation = Quat::identity());
    static NavMeshBuildSource triangles(std::vector<Vec3> vertices, std::vector<int> indices,
                                        int area = 0);
};

// An upright box that gives the walkable surface inside it another area.
struct NavMeshAreaVolume {
    Vec3 center;
    Vec3 size = Vec3::one();
    int area = 0;
};

// Builds a mesh in the navigation module; none, with a warning, when the geometry yields no
// walkable surface or the module cannot be opened.
std::shared_ptr<const NavMeshData> buildNavMeshData(const std::vector<NavMeshBuildSource>& sources,
                                                    const std::vector<NavMeshAreaVolume>& volumes,
                                                    const NavMeshBuildSettings& settings = {});
// The same on the given module's functions (none: no mesh).
std::shared_ptr<const NavMeshData> buildNavMeshData(const std::vector<NavMeshBuildSource>& sources,
                                                    const std::vector<NavMeshAreaVolume>& volumes,
                                                    const NavMeshBuildSettings& settings,
                                                    const NavBackend* backend);

}  // namespace engine
