#include "engine/navigation/nav_mesh_data.h"

#include <DetourCommon.h>

#include <algorithm>

namespace engine {

namespace {

constexpr int kMaxSearchNodes = 2048;
constexpr int kMaxPathPolygons = 256;
constexpr int kMaxCorners = 256;

}  // namespace

NavMeshData::NavMeshData(dtNavMesh* mesh, const NavMeshBuildSettings& settings)
    : mesh_(mesh), settings_(settings) {
    query_ = dtAllocNavMeshQuery();
    if (query_ && dtStatusFailed(query_->init(mesh_, kMaxSearchNodes))) {
        dtFreeNavMeshQuery(query_);
        query_ = nullptr;
    }
}

NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

DetourPoint NavMeshData::reach() const {
    float across = std::max(1.0f, settings_.agentRadius * 4);
    return {across, std::max(1.0f, settings_.agentHeight), across};
}

dtQueryFilter NavMeshData::filter(int areaMask) {
    dtQueryFilter out;
    out.setIncludeFlags(areaFlags(areaMask));
    out.setExcludeFlags(0);
    return out;
}

bool NavMeshData::nearest(const Vec3& point, const DetourPoint& halfExtents,
                          const dtQueryFilter& filter, dtPolyRef& polygon, Vec3& onMesh) const {
    polygon = 0;
    if (!valid() || !finitePoint(point)) return false;
    DetourPoint center = toDetour(point);
    float found[3];
    dtStatus status =
        query_->findNearestPoly(center.data(), halfExtents.data(), &filter, &polygon, found);
    if (dtStatusFailed(status) || polygon == 0) return false;
    onMesh = fromDetour(found);
    return true;
}

int NavMeshData::areaMaskOf(dtPolyRef polygon) const {
    unsigned char area = 0;
    if (dtStatusFailed(mesh_->getPolyArea(polygon, &area))) return 0;
    return area < NavMesh::kAreaCount ? 1 << area : 0;
}

NavMeshPath NavMeshData::path(const Vec3& from, const Vec3& to, int areaMask) const {
    NavMeshPath out;
    dtQueryFilter walk = filter(areaMask);
    dtQueryFilter anywhere = filter(NavMesh::AllAreas);
    dtPolyRef start = 0, end = 0;
    Vec3 startPoint, endPoint;
    // The target may lie on an area the mask shuts out: the path then ends as near as it can.
    if (!nearest(from, reach(), walk, start, startPoint) ||
        !nearest(to, reach(), anywhere, end, endPoint))
        return out;

    dtPolyRef polygons[kMaxPathPolygons];
    int count = 0;
    DetourPoint a = toDetour(startPoint), b = toDetour(endPoint);
    dtStatus status =
        query_->findPath(start, end, a.data(), b.data(), &walk, polygons, &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return out;

    bool reached = polygons[count - 1] == end && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (!reached) {
        float clamped[3];
        if (dtStatusSucceed(
                query_->closestPointOnPoly(polygons[count - 1], b.data(), clamped, nullptr)))
            endPoint = fromDetour(clamped);
    }
    out.corners = corners(startPoint, endPoint, polygons, count);
    if (out.corners.empty()) return out;
    out.status = reached ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return out;
}

std::vector<Vec3> NavMeshData::corners(const Vec3& from, const Vec3& to, const dtPolyRef* polygons,
                                       int count) const {
    std::vector<Vec3> out;
    if (count <= 0) return out;
    float points[kMaxCorners * 3];
    int found = 0;
    DetourPoint a = toDetour(from), b = toDetour(to);
    dtStatus status = query_->findStraightPath(a.data(), b.data(), polygons, count, points, nullptr,
                                               nullptr, &found, kMaxCorners);
    if (dtStatusFailed(status)) return out;
    out.reserve(static_cast<size_t>(found));
    for (int i = 0; i < found; ++i)
        out.push_back(fromDetour(points + i * 3));
    return out;
}

}  // namespace engine
