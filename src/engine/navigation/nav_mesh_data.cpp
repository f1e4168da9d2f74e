/*
 * Owns one built mesh and answers point and path queries on it through the backend's functions. A
 * path query snaps both ends to polygons, asks for the chain of polygons between them, then pulls
 * that chain into corner points. Failures come back as false or as empty results, so callers must
 * test them before use.
 */
#include "engine/navigation/nav_mesh_data.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kMaxPathPolygons = 256;
constexpr int kMaxCorners = 256;

}  // namespace

// Takes ownership of `mesh`, which the destructor frees; the backend is held by reference and must
// outlive this object.
NavMeshData::NavMeshData(const NavBackend& backend, NavBackendMesh* mesh,
                         const NavMeshBuildSettings& settings)
    : backend_(backend), mesh_(mesh), settings_(settings) {}

NavMeshData::~NavMeshData() {
    backend_.freeMesh(mesh_);
}

DetourPoint NavMeshData::reach() const {
    // The defaults, radius 0.5 and height 2, give half sizes of 2 each way; small walkers still
    // get at least 1.
    float across = std::max(1.0f, settings_.agentRadius * 4);
    return {across, std::max(1.0f, settings_.agentHeight), across};
}

bool NavMeshData::nearest(const Vec3& point, const DetourPoint& halfExtents, int areaMask,
                          NavPolygon& polygon, Vec3& onMesh) const {
    // A failed search leaves `polygon` at 0 for a point that is not finite, and `onMesh` is
    // written only on success.
    polygon = 0;
    if (!finitePoint(point)) return false;
    DetourPoint center = toDetour(point);
    float found[3];
    if (!backend_.nearest(mesh_, center.data(), halfExtents.data(), areaMask, &polygon, found))
        return false;
    onMesh = fromDetour(found);
    return true;
}

int NavMeshData::areaMaskOf(NavPolygon polygon) const {
    int area = backend_.areaOf(mesh_, polygon);
    // Area 3 gives mask 8. An area out of range gives 0, which matches no mask, and the test keeps
    // the shift within bounds.
    return area >= 0 && area < NavMesh::kAreaCount ? 1 << area : 0;
}

NavMeshPath NavMeshData::path(const Vec3& from, const Vec3& to, int areaMask) const {
    NavMeshPath out;
    NavPolygon start = 0, end = 0;
    Vec3 startPoint, endPoint;
    // The target may lie on an area the mask shuts out: the path then ends as near as it can.
    if (!nearest(from, reach(), areaMask, start, startPoint) ||
        !nearest(to, reach(), NavMesh::AllAreas, end, endPoint))
        return out;

    NavPolygon polygons[kMaxPathPolygons];
    int count = 0;
    DetourPoint a = toDetour(startPoint), b = toDetour(endPoint);
    int found = backend_.findPath(mesh_, start, end, a.data(), b.data(), areaMask, polygons,
                                  kMaxPathPolygons, &count);
    if (found == kNavPathFailed || count == 0) return out;

    bool reached = polygons[count - 1] == end && found != kNavPathPartial;
    // The chain stops short of the target's polygon, so the end is pulled back to the nearest
    // point of the last polygon reached; the corners need an end that lies on the chain.
    if (!reached) {
        float clamped[3];
        if (backend_.closestPoint(mesh_, polygons[count - 1], b.data(), clamped))
            endPoint = fromDetour(clamped);
    }
    out.corners = corners(startPoint, endPoint, polygons, count);
    if (out.corners.empty()) return out;
    out.status = reached ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return out;
}

std::vector<Vec3> NavMeshData::corners(const Vec3& from, const Vec3& to, const NavPolygon* polygons,
                                       int count) const {
    std::vector<Vec3> out;
    if (count <= 0) return out;
    float points[kMaxCorners * 3];
    DetourPoint a = toDetour(from), b = toDetour(to);
    int found =
        backend_.straightPath(mesh_, a.data(), b.data(), polygons, count, points, kMaxCorners);
    if (found < 0) return out;
    out.reserve(static_cast<size_t>(found));
    for (int i = 0; i < found; ++i)
        out.push_back(fromDetour(points + i * 3));
    return out;
}

}  // namespace engine
