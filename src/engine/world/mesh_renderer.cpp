/*
 * Turns an object's mesh and placement into world-space geometry and tracks whether some camera
 * sees it. refreshVisibility() tests the world box against the cameras and hands the answer to
 * setVisible(), which notifies listeners only when it changed. MeshRenderer looks up its
 * MeshFilter each time it needs the mesh, and both bake() and worldVertices() go through
 * transformVertices(), the latter keeping its result for the next call.
 */
#include "engine/world/mesh_renderer.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/world/camera.h"
#include "engine/world/transform_matrix.h"

namespace engine {

std::shared_ptr<Material> Renderer::material() const {
    return materials.empty() ? nullptr : materials.front();
}

void Renderer::setMaterial(std::shared_ptr<Material> first) {
    if (materials.empty())
        materials.push_back(std::move(first));
    else
        materials.front() = std::move(first);
}

// A renderer that is inactive or has no mesh counts as unseen, without the cameras being asked.
void Renderer::refreshVisibility() {
    bool seen = false;
    if (isActiveAndEnabled() && drawnMesh())
        seen = Camera::anySees(worldBounds(), gameObject().layer);
    setVisible(seen);
}

void Renderer::onDisable() {
    setVisible(false);
}

void Renderer::setVisible(bool visible) {
    // The new state is stored before any listener runs, so a listener that reads isVisible() gets
    // the new answer, and a nested call with the same value returns here.
    if (visible == visible_) return;
    visible_ = visible;
    // A listener may switch things off; the handles tell what is still there.
    std::vector<Ref<Component>> listeners;
    // Listeners are gathered before the first one is called, so a callback that changes the
    // component list cannot disturb this loop.
    for (const auto& component : gameObject().components())
        if (dynamic_cast<VisibilityListener*>(component.get()))
            listeners.emplace_back(component.get());
    for (const auto& ref : listeners)
        if (auto* listener = dynamic_cast<VisibilityListener*>(ref.get())) {
            if (visible)
                listener->onBecameVisible();
            else
                listener->onBecameInvisible();
        }
}

void transformVertices(const glm::mat4& matrix, const std::vector<Vec3>& fromPositions,
                       const std::vector<Vec3>& fromNormals, std::vector<Vec3>& positions,
                       std::vector<Vec3>& normals) {
    // The 3x3 part leaves out the translation, so normals turn with the object but do not shift
    // with its position.
    const glm::mat3 turn(matrix);
    positions.resize(fromPositions.size());
    for (std::size_t i = 0; i < fromPositions.size(); ++i) {
        const Vec3& p = fromPositions[i];
        glm::vec4 moved = matrix * glm::vec4(p.x, p.y, p.z, 1);
        positions[i] = {moved.x, moved.y, moved.z};
    }
    normals.resize(fromNormals.size());
    for (std::size_t i = 0; i < fromNormals.size(); ++i) {
        const Vec3& n = fromNormals[i];
        glm::vec3 turned = turn * glm::vec3(n.x, n.y, n.z);
        normals[i] = Vec3{turned.x, turned.y, turned.z}.normalized();
    }
}

std::shared_ptr<const Mesh> MeshRenderer::drawnMesh() const {
    auto* filter = getComponent<MeshFilter>();
    return filter ? filter->mesh : nullptr;
}

Bounds MeshRenderer::worldBounds() const {
    auto mesh = drawnMesh();
    // Without a mesh the box shrinks to a point at the object's position.
    if (!mesh) return {transform().position(), {}};
    return mesh->bounds().transformed(localToWorldMatrix(transform()));
}

void MeshRenderer::bake(std::vector<Vec3>& positions, std::vector<Vec3>& normals) const {
    auto mesh = drawnMesh();
    if (!mesh) {
        positions.clear();
        normals.clear();
        return;
    }
    transformVertices(localToWorldMatrix(transform()), mesh->vertices, mesh->normals, positions,
                      normals);
}

}  // namespace engine

namespace engine {

const std::vector<render::WorldVertex>& MeshRenderer::worldVertices(
    const std::shared_ptr<const Mesh>& drawn, const glm::mat4& localToWorld) const {
    // `drawn` must not be null, as it is read before the cache is checked.
    const Mesh& mesh = *drawn;
    const void* arrays[4] = {mesh.vertices.data(), mesh.normals.data(), mesh.colors.data(),
                             mesh.uv.data()};
    const std::size_t sizes[4] = {mesh.vertices.size(), mesh.normals.size(), mesh.colors.size(),
                                  mesh.uv.size()};
    // Holding the mesh pointer keeps that mesh alive, so its address cannot come back as another
    // mesh. The array addresses and sizes catch arrays that were replaced or resized within the
    // same mesh.
    if (baked_.mesh == drawn && std::equal(arrays, arrays + 4, baked_.arrays) &&
        std::equal(sizes, sizes + 4, baked_.sizes) && baked_.localToWorld == localToWorld)
        return baked_.vertices;
    std::vector<Vec3> positions, normals;
    transformVertices(localToWorld, mesh.vertices, mesh.normals, positions, normals);
    const std::size_t count = positions.size();
    // An array counts only if it has one entry per vertex: 10 colours on 24 vertices are ignored
    // and all 24 become white.
    const bool hasNormals = normals.size() == count;
    const bool hasColors = mesh.colors.size() == count;
    const bool hasUv = mesh.uv.size() == count;
    baked_.vertices.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3& p = positions[i];
        const Vec3 n = hasNormals ? normals[i] : Vec3::up();
        const Color c = hasColors ? mesh.colors[i] : Color::white();
        const TexCoord t = hasUv ? mesh.uv[i] : TexCoord{};
        baked_.vertices[i] = {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, t.u, t.v};
    }
    baked_.mesh = drawn;
    std::copy(arrays, arrays + 4, baked_.arrays);
    std::copy(sizes, sizes + 4, baked_.sizes);
    baked_.localToWorld = localToWorld;
    // The reference points into the cache, so the next call with another mesh or placement
    // overwrites what it shows.
    return baked_.vertices;
}

}  // namespace engine
