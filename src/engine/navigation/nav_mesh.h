#pragma once

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class NavMeshSurface;

// The nearest point on the mesh that a sample found.
struct NavMeshHit {
    bool hit = false;
    Vec3 position;
    float distance = std::numeric_limits<float>::infinity();
    // The mask of the area the point lies in.
    int mask = 0;
};

enum class NavMeshPathStatus { Complete, Partial, Invalid };

// A path over the mesh: its corners from the start to its end. A partial path ends at the
// reachable point nearest the target.
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<Vec3> corners;
};

// Queries on the active navigation mesh (the one of the surface enabled last). Areas are 0 to
// 15; bit i of an area mask admits area i, so 1 admits area 0 only and -1 every area. A point
// that is not finite is never looked up.
class NavMesh {
  public:
    static constexpr int AllAreas = -1;
    static constexpr int kAreaCount = 16;

    // The point of the mesh nearest `source` within `maxDistance` on the areas of the mask.
    static bool SamplePosition(const Vec3& source, NavMeshHit& hit, float maxDistance,
                               int areaMask);
    // A path from a start on the mesh (within the walker's reach of it) to the target; invalid
    // when the start or the target is off the mesh.
    static NavMeshPath CalculatePath(const Vec3& from, const Vec3& to, int areaMask);

    // The surface queries go to; none before a mesh is built.
    static NavMeshSurface* active();
    // Forgets every surface (tests, between two cases).
    static void reset();
};

inline bool finitePoint(const Vec3& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

}  // namespace engine
