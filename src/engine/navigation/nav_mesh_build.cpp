#include "engine/navigation/nav_mesh_build.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_data.h"

namespace engine {

NavMeshBuildSource NavMeshBuildSource::box(const Vec3& position, const Vec3& size, int area,
                                           const Quat& rotation) {
    NavMeshBuildSource out;
    out.shape = Shape::Box;
    out.position = position;
    out.size = size;
    out.rotation = rotation;
    out.area = area;
    return out;
}

NavMeshBuildSource NavMeshBuildSource::triangles(std::vector<Vec3> vertices,
                                                 std::vector<int> indices, int area) {
    NavMeshBuildSource out;
    out.shape = Shape::Triangles;
    out.vertices = std::move(vertices);
    out.indices = std::move(indices);
    out.area = area;
    return out;
}

namespace {

constexpr int kVertsPerPolygon = 6;
// Grids beyond this many cells are coarsened, so a huge floor cannot exhaust the memory.
constexpr double kMostCells = 4096.0 * 4096.0;

void warn(const std::string& text) {
    Log::warning("NavMesh: " + text);
}

// Recast keeps 0 for "not walkable"; our area i is Recast's i + 1.
unsigned char recastArea(int area) {
    return static_cast<unsigned char>(area + 1);
}
int areaOfRecast(unsigned char area) {
    return area >= 1 && area <= NavMesh::kAreaCount ? area - 1 : 0;
}

int checkedArea(int area) {
    if (area == NavMeshBuildSource::kObstacle || (area >= 0 && area < NavMesh::kAreaCount))
        return area;
    warn("area " + std::to_string(area) + " is out of range; area 0 is used");
    return 0;
}

// Triangles as Recast rasterises them: nine floats and an area each.
class TriangleSoup {
  public:
    explicit TriangleSoup(float maxSlopeDegrees)
        : minUp_(std::cos(std::clamp(maxSlopeDegrees, 0.0f, 89.9f) * 3.14159265f / 180.0f)) {}

    // `outward` tells which side is up for a closed shape; without it either side may be.
    void add(const Vec3& a, const Vec3& b, const Vec3& c, int area, const Vec3* outward) {
        Vec3 normal = Vec3::cross(b - a, c - a);
        float length = normal.magnitude();
        if (!(length > 1e-8f)) return;  // degenerate or not finite
        normal = normal / length;
        if (outward && Vec3::dot(normal, *outward) < 0) normal = -normal;
        float up = outward ? normal.y : std::fabs(normal.y);
        bool walkable = area != NavMeshBuildSource::kObstacle && up >= minUp_;
        for (const Vec3* v : {&a, &b, &c}) {
            verts_.push_back(v->x);
            verts_.push_back(v->y);
            verts_.push_back(v->z);
        }
        areas_.push_back(walkable ? recastArea(area) : RC_NULL_AREA);
    }

    bool empty() const { return areas_.empty(); }
    int count() const { return static_cast<int>(areas_.size()); }
    const float* verts() const { return verts_.data(); }
    const unsigned char* areas() const { return areas_.data(); }
    void bounds(float* low, float* high) const {
        rcCalcBounds(verts_.data(), static_cast<int>(verts_.size() / 3), low, high);
    }

  private:
    float minUp_;
    std::vector<float> verts_;
    std::vector<unsigned char> areas_;
};

void addBox(TriangleSoup& soup, const NavMeshBuildSource& source, int area) {
    if (!finitePoint(source.position) || !finitePoint(source.size)) {
        warn("a box with a point that is not finite is left out");
        return;
    }
    Vec3 half = source.size * 0.5f;
    auto corner = [&](int i) {
        Vec3 local{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z};
        return source.position + source.rotation * local;
    };
    // Each face as four corner numbers round its edge (bit 0: +x, bit 1: +y, bit 2: +z).
    static const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 2, 6, 4},
                                    {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}};
    for (const auto& face : faces) {
        Vec3 a = corner(face[0]), b = corner(face[1]), c = corner(face[2]), d = corner(face[3]);
        Vec3 outward = (a + b + c + d) * 0.25f - source.position;
        soup.add(a, b, c, area, &outward);
        soup.add(a, c, d, area, &outward);
    }
}

void addTriangles(TriangleSoup& soup, const NavMeshBuildSource& source, int area) {
    const auto& v = source.vertices;
    const auto& index = source.indices;
    if (index.size() % 3 != 0) warn("a triangle list whose index count is not a multiple of 3");
    int skipped = 0;
    for (size_t i = 0; i + 2 < index.size(); i += 3) {
        int a = index[i], b = index[i + 1], c = index[i + 2];
        auto inRange = [&](int n) { return n >= 0 && static_cast<size_t>(n) < v.size(); };
        if (!inRange(a) || !inRange(b) || !inRange(c) || !finitePoint(v[a]) || !finitePoint(v[b]) ||
            !finitePoint(v[c])) {
            ++skipped;
            continue;
        }
        soup.add(v[a], v[b], v[c], area, nullptr);
    }
    if (skipped > 0) warn(std::to_string(skipped) + " triangles with bad corners are left out");
}

struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// The grid and the walker sizes in cells.
struct Grid {
    float cell = 0, cellHeight = 0;
    int width = 0, depth = 0;
    int walkableHeight = 0, walkableClimb = 0, walkableRadius = 0;
    int minRegion = 0, mergeRegion = 0, maxEdge = 0;
};

NavMeshBuildSettings sane(NavMeshBuildSettings s) {
    auto positive = [](float value, float fallback) {
        return std::isfinite(value) && value > 0 ? value : fallback;
    };
    NavMeshBuildSettings defaults;
    s.agentRadius = std::isfinite(s.agentRadius) && s.agentRadius >= 0 ? s.agentRadius : 0.5f;
    s.agentHeight = positive(s.agentHeight, defaults.agentHeight);
    s.agentClimb = std::isfinite(s.agentClimb) && s.agentClimb >= 0 ? s.agentClimb : 0.4f;
    s.agentSlope = std::isfinite(s.agentSlope) ? s.agentSlope : defaults.agentSlope;
    s.minRegionArea =
        std::isfinite(s.minRegionArea) && s.minRegionArea >= 0 ? s.minRegionArea : 2.0f;
    s.voxelSize = positive(s.voxelSize, std::max(0.05f, s.agentRadius / 3));
    return s;
}

Grid gridFor(const NavMeshBuildSettings& s, const float* low, const float* high) {
    Grid g;
    g.cell = s.voxelSize;
    double cells = double((high[0] - low[0]) / g.cell) * double((high[2] - low[2]) / g.cell);
    if (cells > kMostCells) g.cell *= static_cast<float>(std::sqrt(cells / kMostCells));
    // Fine heights cost little on a floor and keep walkers near its true top.
    g.cellHeight = std::min(g.cell * 0.5f, 0.05f);
    rcCalcGridSize(low, high, g.cell, &g.width, &g.depth);
    g.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / g.cellHeight));
    g.walkableClimb = static_cast<int>(std::floor(s.agentClimb / g.cellHeight));
    g.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / g.cell));
    g.minRegion = static_cast<int>(s.minRegionArea / (g.cell * g.cell));
    g.mergeRegion = static_cast<int>(20.0f / (g.cell * g.cell));
    g.maxEdge = static_cast<int>(12.0f / g.cell);
    return g;
}

std::shared_ptr<const NavMeshData> fail(const std::string& why) {
    warn(why);
    return nullptr;
}

}  // namespace

std::shared_ptr<const NavMeshData> buildNavMeshData(const std::vector<NavMeshBuildSource>& sources,
                                                    const std::vector<NavMeshAreaVolume>& volumes,
                                                    const NavMeshBuildSettings& requested) {
    NavMeshBuildSettings settings = sane(requested);
    TriangleSoup soup(settings.agentSlope);
    for (const NavMeshBuildSource& source : sources) {
        int area = checkedArea(source.area);
        if (source.shape == NavMeshBuildSource::Shape::Box)
            addBox(soup, source, area);
        else
            addTriangles(soup, source, area);
    }
    if (soup.empty()) return fail("no geometry to build on");

    float low[3], high[3];
    soup.bounds(low, high);
    Grid g = gridFor(settings, low, high);
    rcContext context(false);

    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&context, *solid, g.width, g.depth, low, high, g.cell, g.cellHeight))
        return fail("the voxel grid could not be made");
    if (!rcRasterizeTriangles(&context, soup.verts(), soup.areas(), soup.count(), *solid,
                              g.walkableClimb))
        return fail("the geometry could not be voxelised");
    rcFilterLowHangingWalkableObstacles(&context, g.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, g.walkableHeight, g.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, g.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> field(rcAllocCompactHeightfield());
    if (!field ||
        !rcBuildCompactHeightfield(&context, g.walkableHeight, g.walkableClimb, *solid, *field))
        return fail("the walkable cells could not be gathered");
    solid.reset();
    if (!rcErodeWalkableArea(&context, g.walkableRadius, *field))
        return fail("the walkable cells could not be kept off the walls");
    for (const NavMeshAreaVolume& volume : volumes) {
        if (!finitePoint(volume.center) || !finitePoint(volume.size)) {
            warn("an area volume with a point that is not finite is left out");
            continue;
        }
        int area = checkedArea(volume.area);
        if (area == NavMeshBuildSource::kObstacle) area = 0;
        Vec3 lowCorner = volume.center - volume.size * 0.5f;
        Vec3 highCorner = volume.center + volume.size * 0.5f;
        DetourPoint a = toDetour(lowCorner), b = toDetour(highCorner);
        rcMarkBoxArea(&context, a.data(), b.data(), recastArea(area), *field);
    }
    if (!rcBuildDistanceField(&context, *field) ||
        !rcBuildRegions(&context, *field, 0, g.minRegion, g.mergeRegion))
        return fail("the walkable cells could not be split into regions");

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *field, 1.3f, g.maxEdge, *contours))
        return fail("the region outlines could not be traced");
    RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, kVertsPerPolygon, *polygons))
        return fail("the polygons could not be made");
    if (polygons->npolys == 0) return fail("the geometry has no walkable surface");
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&context, *polygons, *field, g.cell * 6, g.cellHeight, *detail))
        return fail("the surface heights could not be sampled");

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
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = g.cell;
    params.ch = g.cellHeight;
    params.buildBvTree = true;

    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &bytes, &size))
        return fail("the mesh is too large for one tile");
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(bytes, size, DT_TILE_FREE_DATA))) {
        dtFree(bytes);
        dtFreeNavMesh(mesh);
        return fail("the mesh could not be loaded");
    }
    auto data = std::make_shared<NavMeshData>(mesh, settings);
    if (!data->valid()) return fail("the mesh could not be searched");
    return data;
}

}  // namespace engine
