/*
 * Turns triangles into a single-tile Detour mesh with its query object, and answers point and path
 * queries on that pair. The build runs Recast's stages in a fixed order, each working on what the
 * ones before it produced: height field, compact field, regions, contours, polygons, detail
 * heights, tile. Areas travel through Recast as area + 1 and are turned back before Detour sees
 * them, when each polygon also gets the flag that the query filters test. Failures cross the C
 * boundary as null, 0 or -1, so callers need no Detour types.
 */
#include "engine/navigation/module/nav_module_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <memory>

using engine::NavBackendMesh;
using engine::NavBuildInput;
using engine::NavPolygon;
using engine::nav_module::filterFor;

namespace {

// Detour refuses a tile with more than 6 vertices a polygon, so this cannot go higher.
constexpr int kVertsPerPolygon = 6;
// A search that runs out of nodes ends at the best polygon reached so far, which
// vantaro_nav_find_path reports as partial.
constexpr int kMaxSearchNodes = 2048;

// Recast's objects must go back through its own free functions; one overload a type lets RecastPtr
// clean up on every early return of the build.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

NavBackendMesh* fail(const char** error, const char* why) {
    if (error) *error = why;
    return nullptr;
}

// Recast keeps 0 for "not walkable"; area i is Recast's i + 1.
int areaOfRecast(unsigned char area) {
    // Anything outside 1 to 16 becomes area 0, which keeps the shift that makes the flags within
    // 16 bits.
    return area >= 1 && area <= 16 ? area - 1 : 0;
}

}  // namespace

// The caller owns the result and gives it back through vantaro_nav_free_mesh. `in` must be
// consistent: nine floats in `vertices` and one entry in `areas` a triangle, and a width and depth
// that match the bounds and the cell size.
VANTARO_NAV_EXPORT NavBackendMesh* vantaro_nav_build_mesh(const NavBuildInput* in,
                                                          const char** error) {
    rcContext context(false);
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, in->width, in->depth, in->low, in->high,
                                       in->cell, in->cellHeight))
        return fail(error, "the voxel grid could not be made");
    // Spans whose tops lie within walkableClimb of each other merge and keep the higher area
    // number, so a walkable surface wins over 0 there.
    if (!rcRasterizeTriangles(&context, in->vertices, in->areas, in->triangleCount, *solid,
                              in->walkableClimb))
        return fail(error, "the geometry could not be voxelised");
    // The order counts: this first makes low obstacles walkable where a walker can step onto them,
    // and the ledge and clearance filters then judge that result.
    rcFilterLowHangingWalkableObstacles(&context, in->walkableClimb, *solid);
    rcFilterLedgeSpans(&context, in->walkableHeight, in->walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, in->walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> field(rcAllocCompactHeightfield());
    if (!field ||
        !rcBuildCompactHeightfield(&context, in->walkableHeight, in->walkableClimb, *solid, *field))
        return fail(error, "the walkable cells could not be gathered");
    // The compact field replaces the solid one, so freeing it here lowers the peak memory.
    solid.reset();
    if (!rcErodeWalkableArea(&context, in->walkableRadius, *field))
        return fail(error, "the walkable cells could not be kept off the walls");
    // Volumes relabel only cells that are still walkable, so marking after the erosion cannot
    // bring back the margin along the walls. Where volumes overlap, the later one wins.
    for (int i = 0; i < in->volumeCount; ++i)
        rcMarkBoxArea(&context, in->volumeBoxes + i * 6, in->volumeBoxes + i * 6 + 3,
                      in->volumeAreas[i], *field);
    // The regions grow by watershed over the distance field, so that field has to exist first.
    if (!rcBuildDistanceField(&context, *field) ||
        !rcBuildRegions(&context, *field, 0, in->minRegion, in->mergeRegion))
        return fail(error, "the walkable cells could not be split into regions");

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    // 1.3 is how far, in cells, a simplified outline may stray from the raw one.
    if (!contours || !rcBuildContours(&context, *field, 1.3f, in->maxEdge, *contours))
        return fail(error, "the region outlines could not be traced");
    RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, kVertsPerPolygon, *polygons))
        return fail(error, "the polygons could not be made");
    // Having no polygons is not an error to Recast, so it is caught here.
    if (polygons->npolys == 0) return fail(error, "the geometry has no walkable surface");
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&context, *polygons, *field, in->cell * 6, in->cellHeight, *detail))
        return fail(error, "the surface heights could not be sampled");

    // Area 3 arrives as 4, is stored as 3 and gets flag 1 << 3 = 8, which a mask with bit 3
    // admits. Area 15 gives 0x8000, the last bit the flags can hold.
    for (int i = 0; i < polygons->npolys; ++i) {
        int area = areaOfRecast(polygons->areas[i]);
        polygons->areas[i] = static_cast<unsigned char>(area);
        polygons->flags[i] = static_cast<unsigned short>(1u << area);
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = in->agentHeight;
    params.walkableRadius = in->agentRadius;
    params.walkableClimb = in->agentClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = in->cell;
    params.ch = in->cellHeight;
    params.buildBvTree = true;

    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &bytes, &size))
        return fail(error, "the mesh is too large for one tile");
    dtNavMesh* mesh = dtAllocNavMesh();
    // The mesh takes over the bytes only when init succeeds, so on failure they are freed
    // separately.
    if (!mesh || dtStatusFailed(mesh->init(bytes, size, DT_TILE_FREE_DATA))) {
        dtFree(bytes);
        dtFreeNavMesh(mesh);
        return fail(error, "the mesh could not be loaded");
    }
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    // The mesh owns the bytes by now, so freeing it releases them too.
    if (!query || dtStatusFailed(query->init(mesh, kMaxSearchNodes))) {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        return fail(error, "the mesh could not be searched");
    }
    return new NavBackendMesh{mesh, query};
}

VANTARO_NAV_EXPORT void vantaro_nav_free_mesh(NavBackendMesh* mesh) {
    if (!mesh) return;
    // The query points into the mesh and therefore goes first.
    dtFreeNavMeshQuery(mesh->query);
    dtFreeNavMesh(mesh->mesh);
    delete mesh;
}

VANTARO_NAV_EXPORT int vantaro_nav_nearest(const NavBackendMesh* mesh, const float* point,
                                           const float* half, int areaMask, NavPolygon* polygon,
                                           float* onMesh) {
    *polygon = 0;
    dtQueryFilter filter = filterFor(areaMask);
    dtStatus status = mesh->query->findNearestPoly(point, half, &filter, polygon, onMesh);
    // Detour also reports success when the box holds no matching polygon, so the reference
    // decides.
    return dtStatusSucceed(status) && *polygon != 0;
}

VANTARO_NAV_EXPORT int vantaro_nav_area_of(const NavBackendMesh* mesh, NavPolygon polygon) {
    unsigned char area = 0;
    if (dtStatusFailed(mesh->mesh->getPolyArea(polygon, &area))) return -1;
    return area;
}

VANTARO_NAV_EXPORT int vantaro_nav_find_path(const NavBackendMesh* mesh, NavPolygon start,
                                             NavPolygon end, const float* from, const float* to,
                                             int areaMask, NavPolygon* polygons, int maxPolygons,
                                             int* count) {
    *count = 0;
    dtQueryFilter filter = filterFor(areaMask);
    dtStatus status =
        mesh->query->findPath(start, end, from, to, &filter, polygons, count, maxPolygons);
    // Detour counts a path that stops short of `end` as a success with a detail bit, hence the
    // separate partial outcome.
    if (dtStatusFailed(status) || *count == 0) return engine::kNavPathFailed;
    return dtStatusDetail(status, DT_PARTIAL_RESULT) ? engine::kNavPathPartial
                                                     : engine::kNavPathFound;
}

VANTARO_NAV_EXPORT int vantaro_nav_closest_point(const NavBackendMesh* mesh, NavPolygon polygon,
                                                 const float* point, float* closest) {
    return dtStatusSucceed(mesh->query->closestPointOnPoly(polygon, point, closest, nullptr));
}

VANTARO_NAV_EXPORT int vantaro_nav_straight_path(const NavBackendMesh* mesh, const float* from,
                                                 const float* to, const NavPolygon* polygons,
                                                 int count, float* corners, int maxCorners) {
    int found = 0;
    dtStatus status = mesh->query->findStraightPath(from, to, polygons, count, corners, nullptr,
                                                    nullptr, &found, maxCorners);
    // Corner flags and polygon references are not asked for; an empty polygon list makes Detour
    // fail, which gives -1.
    return dtStatusFailed(status) ? -1 : found;
}
