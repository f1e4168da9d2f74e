/*
 * Gathers boxes and triangle lists into one triangle list, sizes a voxel grid for it and has the
 * navigation module build the mesh. Settings are cleaned first, because the slope limit and the
 * grid both depend on them. Unusable shapes and volumes are left out with a warning, while a
 * missing module, empty geometry or a failed build gives null. Areas are shifted up by one on the
 * way, as the module expects.
 */
#include "engine/navigation/nav_mesh_build.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/navigation/nav_backend.h"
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

// Grids beyond this many cells are coarsened, so a huge floor cannot exhaust the memory.
constexpr double kMostCells = 4096.0 * 4096.0;

void warn(const std::string& text) {
    Log::warning("NavMesh: " + text);
}

// The voxel grid keeps 0 for "not walkable"; our area i is its i + 1.
constexpr unsigned char kNotWalkable = 0;
unsigned char recastArea(int area) {
    return static_cast<unsigned char>(area + 1);
}

int checkedArea(int area) {
    // The obstacle marker passes through untouched so that TriangleSoup can tell it apart; an area
    // of 16, for example, becomes 0 with a warning.
    if (area == NavMeshBuildSource::kObstacle || (area >= 0 && area < NavMesh::kAreaCount))
        return area;
    warn("area " + std::to_string(area) + " is out of range; area 0 is used");
    return 0;
}

// Triangles as Recast rasterises them: nine floats and an area each.
class TriangleSoup {
  public:
    // The limit is kept as the smallest upward part of a unit normal: 45 degrees gives about
    // 0.707, so a 30 degree slope (0.866) is walkable. Stopping at 89.9 keeps the limit above 0,
    // so a vertical wall never passes.
    explicit TriangleSoup(float maxSlopeDegrees)
        : minUp_(std::cos(std::clamp(maxSlopeDegrees, 0.0f, 89.9f) * 3.14159265f / 180.0f)) {}

    // `outward` tells which side is up for a closed shape; without it either side may be.
    void add(const Vec3& a, const Vec3& b, const Vec3& c, int area, const Vec3* outward) {
        // The cross product's direction depends on the winding; the steps below remove that
        // dependence.
        Vec3 normal = Vec3::cross(b - a, c - a);
        float length = normal.magnitude();
        // Written as a negated test so that a NaN length is dropped as well.
        if (!(length > 1e-8f)) return;  // degenerate or not finite
        normal = normal / length;
        if (outward && Vec3::dot(normal, *outward) < 0) normal = -normal;
        // With `outward`, a box's underside has up = -1 and cannot be walked on. Without it the
        // sign is unknown, so a face counts whichever way it is wound.
        float up = outward ? normal.y : std::fabs(normal.y);
        bool walkable = area != NavMeshBuildSource::kObstacle && up >= minUp_;
        // Triangles that cannot be walked on are added too, since they still block the space they
        // fill. Nine floats go in for each area, and count() relies on that.
        for (const Vec3* v : {&a, &b, &c}) {
            verts_.push_back(v->x);
            verts_.push_back(v->y);
            verts_.push_back(v->z);
        }
        areas_.push_back(walkable ? recastArea(area) : kNotWalkable);
    }

    bool empty() const { return areas_.empty(); }
    int count() const { return static_cast<int>(areas_.size()); }
    const float* verts() const { return verts_.data(); }
    const unsigned char* areas() const { return areas_.data(); }
    // Needs at least one triangle, as it starts from the first vertex; the build checks empty()
    // before calling it.
    void bounds(float* low, float* high) const {
        for (int axis = 0; axis < 3; ++axis)
            low[axis] = high[axis] = verts_[static_cast<size_t>(axis)];
        for (size_t i = 0; i < verts_.size(); ++i) {
            size_t axis = i % 3;
            low[axis] = std::min(low[axis], verts_[i]);
            high[axis] = std::max(high[axis], verts_[i]);
        }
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
        // Corner 5 is binary 101, so it lies at +x, -y, +z before the rotation.
        Vec3 local{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z};
        return source.position + source.rotation * local;
    };
    // Each face as four corner numbers round its edge (bit 0: +x, bit 1: +y, bit 2: +z).
    static const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 2, 6, 4},
                                    {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}};
    for (const auto& face : faces) {
        Vec3 a = corner(face[0]), b = corner(face[1]), c = corner(face[2]), d = corner(face[3]);
        // From the box's centre to the face's centre. It settles the facing, so neither the
        // winding in the table nor a negative size matters.
        Vec3 outward = (a + b + c + d) * 0.25f - source.position;
        // The two triangles share the diagonal from a to c, which makes twelve for a box.
        soup.add(a, b, c, area, &outward);
        soup.add(a, c, d, area, &outward);
    }
}

void addTriangles(TriangleSoup& soup, const NavMeshBuildSource& source, int area) {
    const auto& v = source.vertices;
    const auto& index = source.indices;
    if (index.size() % 3 != 0) warn("a triangle list whose index count is not a multiple of 3");
    int skipped = 0;
    // Leftover indices are ignored: a list of 7 gives two triangles and the last index is unused.
    for (size_t i = 0; i + 2 < index.size(); i += 3) {
        int a = index[i], b = index[i + 1], c = index[i + 2];
        // The sign is tested before the cast, which would turn a negative index into a huge one.
        auto inRange = [&](int n) { return n >= 0 && static_cast<size_t>(n) < v.size(); };
        if (!inRange(a) || !inRange(b) || !inRange(c) || !finitePoint(v[a]) || !finitePoint(v[b]) ||
            !finitePoint(v[c])) {
            ++skipped;
            continue;
        }
        // An open triangle list has no known outside, so no direction is passed.
        soup.add(v[a], v[b], v[c], area, nullptr);
    }
    // One warning covers the whole source. Degenerate triangles, which TriangleSoup drops itself,
    // are not in this number.
    if (skipped > 0) warn(std::to_string(skipped) + " triangles with bad corners are left out");
}

// The grid and the walker sizes in cells.
struct Grid {
    // Heights and climb are counted in `cellHeight`, radius and edge length in `cell`, and the
    // region limits in numbers of cells.
    float cell = 0, cellHeight = 0;
    int width = 0, depth = 0;
    int walkableHeight = 0, walkableClimb = 0, walkableRadius = 0;
    int minRegion = 0, mergeRegion = 0, maxEdge = 0;
};

// Replaces values that are not finite or out of range, so the divisions in gridFor have a positive
// cell size.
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
    // Has to follow the radius check, as the fallback derives from it: a radius of 0.5 gives about
    // 0.167, a radius of 0 gives 0.05.
    s.voxelSize = positive(s.voxelSize, std::max(0.05f, s.agentRadius / 3));
    return s;
}

Grid gridFor(const NavMeshBuildSettings& s, const float* low, const float* high) {
    Grid g;
    g.cell = s.voxelSize;
    // Only the floor plan counts (x and z); double keeps the product exact enough for huge levels.
    double cells = double((high[0] - low[0]) / g.cell) * double((high[2] - low[2]) / g.cell);
    // The count falls with the square of the cell size, hence the root. A 1000 by 1000 floor with
    // cells of 1/6 has 36 million cells, so the size grows by about 1.46 to 0.244, or 4096 cells a
    // side.
    if (cells > kMostCells) g.cell *= static_cast<float>(std::sqrt(cells / kMostCells));
    // Fine heights cost little on a floor and keep walkers near its true top.
    g.cellHeight = std::min(g.cell * 0.5f, 0.05f);
    g.width = static_cast<int>((high[0] - low[0]) / g.cell + 0.5f);
    g.depth = static_cast<int>((high[2] - low[2]) / g.cell + 0.5f);
    // Height and radius round up and climb rounds down, so the grid never credits the walker with
    // more than it can do. With a cell height of 0.05, a height of 1.98 takes 40 cells and a climb
    // of 0.43 takes 8.
    g.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / g.cellHeight));
    g.walkableClimb = static_cast<int>(std::floor(s.agentClimb / g.cellHeight));
    g.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / g.cell));
    // These use the coarsened cell, so the limits keep their world size: at 0.25, a region area of
    // 2 is 32 cells, the merge limit 320 and the longest edge 48.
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
    return buildNavMeshData(sources, volumes, requested, NavBackend::get());
}

// Taking the backend as a parameter lets a caller supply its own table of functions; null is
// handled as a missing module.
std::shared_ptr<const NavMeshData> buildNavMeshData(const std::vector<NavMeshBuildSource>& sources,
                                                    const std::vector<NavMeshAreaVolume>& volumes,
                                                    const NavMeshBuildSettings& requested,
                                                    const NavBackend* backend) {
    if (!backend) return fail("the navigation module is missing");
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

    NavBuildInput input;
    soup.bounds(input.low, input.high);
    Grid g = gridFor(settings, input.low, input.high);
    std::vector<float> boxes;
    std::vector<unsigned char> boxAreas;
    for (const NavMeshAreaVolume& volume : volumes) {
        if (!finitePoint(volume.center) || !finitePoint(volume.size)) {
            warn("an area volume with a point that is not finite is left out");
            continue;
        }
        int area = checkedArea(volume.area);
        // A volume only renames walkable ground, so the obstacle marker has no meaning for it and
        // becomes area 0.
        if (area == NavMeshBuildSource::kObstacle) area = 0;
        Vec3 lowCorner = volume.center - volume.size * 0.5f;
        Vec3 highCorner = volume.center + volume.size * 0.5f;
        // Low corner first, then high, six floats a volume: the module steps through the list in
        // that layout.
        boxes.insert(boxes.end(), {lowCorner.x, lowCorner.y, lowCorner.z, highCorner.x,
                                   highCorner.y, highCorner.z});
        boxAreas.push_back(recastArea(area));
    }
    // The input only borrows these arrays, so the pointers are taken after the last insertion,
    // which could have moved them, and the vectors must live until buildMesh returns.
    input.vertices = soup.verts();
    input.areas = soup.areas();
    input.triangleCount = soup.count();
    input.volumeBoxes = boxes.data();
    input.volumeAreas = boxAreas.data();
    input.volumeCount = static_cast<int>(boxAreas.size());
    input.cell = g.cell;
    input.cellHeight = g.cellHeight;
    input.width = g.width;
    input.depth = g.depth;
    input.walkableHeight = g.walkableHeight;
    input.walkableClimb = g.walkableClimb;
    input.walkableRadius = g.walkableRadius;
    input.minRegion = g.minRegion;
    input.mergeRegion = g.mergeRegion;
    input.maxEdge = g.maxEdge;
    // The walker's size also goes along in world units, which Detour stores in the tile.
    input.agentHeight = settings.agentHeight;
    input.agentRadius = settings.agentRadius;
    input.agentClimb = settings.agentClimb;

    // Stands in when the backend returns null without giving a reason.
    const char* why = "the mesh could not be made";
    NavBackendMesh* mesh = backend->buildMesh(&input, &why);
    if (!mesh) return fail(why);
    // Passes on the cleaned settings, the ones the mesh was built with, not those requested.
    return std::make_shared<NavMeshData>(*backend, mesh, settings);
}

}  // namespace engine
