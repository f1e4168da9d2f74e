/*
 * Answers mesh queries by sending them to the data of the active surface, which is looked up
 * afresh on each call. The list of enabled surfaces is the shared state behind this, and its order
 * decides which surface is active.
 */
#include "engine/navigation/nav_mesh.h"

#include <algorithm>

#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/nav_mesh_registry.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace engine {

namespace {

// A radius beyond any house or level: an unbounded search still ends.
constexpr float kLongestSearch = 100000.0f;

const NavMeshData* activeData() {
    NavMeshSurface* surface = NavMesh::active();
    return surface ? surface->data() : nullptr;
}

}  // namespace

bool NavMesh::SamplePosition(const Vec3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    // Cleared first, so a failed call leaves no result of an earlier one behind.
    hit = NavMeshHit{};
    const NavMeshData* data = activeData();
    // NaN needs its own test because it passes `maxDistance < 0`; infinity is allowed and
    // shortened below.
    if (!data || !finitePoint(source) || std::isnan(maxDistance) || maxDistance < 0) return false;
    float radius = std::min(maxDistance, kLongestSearch);
    NavPolygon polygon = 0;
    Vec3 onMesh;
    if (!data->nearest(source, {radius, radius, radius}, areaMask, polygon, onMesh)) return false;
    float distance = Vec3::distance(source, onMesh);
    // The search box is a cube, so its corners reach past the radius: with radius 1, a point 0.9
    // off on each axis is inside the box but about 1.56 away.
    if (distance > radius) return false;
    hit.hit = true;
    hit.position = onMesh;
    hit.distance = distance;
    hit.mask = data->areaMaskOf(polygon);
    return true;
}

NavMeshPath NavMesh::CalculatePath(const Vec3& from, const Vec3& to, int areaMask) {
    const NavMeshData* data = activeData();
    if (!data || !finitePoint(from) || !finitePoint(to)) return {};
    return data->path(from, to, areaMask);
}

NavMeshSurface* NavMesh::active() {
    auto& surfaces = enabledSurfaces();
    // Surfaces that are gone leave empty references, which must be dropped before the loop below
    // follows them.
    surfaces.erase(std::remove_if(surfaces.begin(), surfaces.end(),
                                  [](const Ref<NavMeshSurface>& s) { return !s; }),
                   surfaces.end());
    // Walks from the back, so a newer surface without data does not hide an older one that has it.
    for (auto it = surfaces.rbegin(); it != surfaces.rend(); ++it)
        if ((*it)->hasData()) return it->get();
    return nullptr;
}

void NavMesh::reset() {
    enabledSurfaces().clear();
}

std::vector<Ref<NavMeshSurface>>& enabledSurfaces() {
    static std::vector<Ref<NavMeshSurface>> surfaces;
    return surfaces;
}

}  // namespace engine
