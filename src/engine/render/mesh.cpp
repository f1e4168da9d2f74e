/*
 * Computes what a mesh derives from its public arrays: bounds, normals, triangle count and checked
 * blend shapes. Neither bounds nor normals follow a change of the vertices by themselves; the
 * recalculate methods have to be called afterwards.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {

Bounds Bounds::transformed(const glm::mat4& matrix) const {
    glm::vec3 centre = glm::vec3(matrix * glm::vec4(center.x, center.y, center.z, 1));
    glm::vec3 half(0);
    // glm matrices are indexed by column, then row. Absolute values add up the farthest reach of
    // the box on each axis: a quarter turn about z takes half sizes (1, 2, 3) to (2, 1, 3).
    for (int axis = 0; axis < 3; ++axis)
        for (int row = 0; row < 3; ++row)
            half[row] += std::abs(matrix[axis][row]) * (axis == 0   ? extents.x
                                                        : axis == 1 ? extents.y
                                                                    : extents.z);
    return {{centre.x, centre.y, centre.z}, {half.x, half.y, half.z}};
}

std::size_t Mesh::triangleCount() const {
    std::size_t count = 0;
    for (const auto& indices : subMeshes)
        count += indices.size() / 3;
    return count;
}

int Mesh::getBlendShapeIndex(std::string_view shapeName) const {
    for (std::size_t i = 0; i < blendShapes_.size(); ++i)
        if (blendShapes_[i].name == shapeName) return static_cast<int>(i);
    return -1;
}

std::string Mesh::getBlendShapeName(int index) const {
    const BlendShape* shape = blendShape(index);
    return shape ? shape->name : std::string();
}

const BlendShape* Mesh::blendShape(int index) const {
    if (index < 0 || index >= blendShapeCount()) return nullptr;
    return &blendShapes_[static_cast<std::size_t>(index)];
}

bool Mesh::addBlendShape(std::string shapeName, std::vector<Vec3> deltaVertices,
                         std::vector<Vec3> deltaNormals) {
    // The count is compared only at this moment; vertices added or removed later are not checked
    // against the shape.
    if (deltaVertices.size() != vertices.size() ||
        (!deltaNormals.empty() && deltaNormals.size() != vertices.size())) {
        Log::warning("Blend shape " + shapeName + " of mesh " + name +
                     " does not match its vertex count");
        return false;
    }
    // Keeps names unique, so that a lookup by name has one answer.
    if (getBlendShapeIndex(shapeName) >= 0) {
        Log::warning("Mesh " + name + " already has a blend shape " + shapeName);
        return false;
    }
    blendShapes_.push_back(
        {std::move(shapeName), std::move(deltaVertices), std::move(deltaNormals)});
    return true;
}

void Mesh::recalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    // Starts as an inside-out box, so the first vertex sets both corners. For x from -1 to 3 the
    // centre becomes 1 and the half size 2.
    Vec3 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
             std::numeric_limits<float>::max()};
    Vec3 high = -low;
    for (const Vec3& v : vertices) {
        low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
    }
    bounds_ = {(low + high) * 0.5f, (high - low) * 0.5f};
}

void Mesh::recalculateNormals() {
    std::vector<Vec3> sums(vertices.size());
    for (const auto& indices : subMeshes)
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // A triangle that names a vertex outside the array is left out whole.
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
            // The cross product is as long as twice the triangle's area, so larger triangles weigh
            // more in the normal of a shared vertex.
            Vec3 face = Vec3::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    normals.resize(vertices.size());
    for (std::size_t i = 0; i < sums.size(); ++i)
        normals[i] = sums[i].normalized();
}

}  // namespace engine
