/*
 * Deforms a mesh by blend shapes and bones and gives the result in world space. bake() adds the
 * weighted shape deltas in mesh space first, then moves each vertex by the blended matrices of its
 * bones, or the whole mesh by one matrix when it has no usable skinning data. The shaped vertices
 * are kept between calls until the weights or counts change or setSharedMesh() is called. bake()
 * is const but works in member buffers, so calls on one renderer must not overlap.
 */
#include "engine/world/skinned_mesh_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/world/transform_matrix.h"

namespace engine {

// Weights stay with their index: {40, 70} becomes {40, 70, 0} on a mesh with three shapes. The
// kept shaped vertices must be dropped here because bake() compares weights and counts, not which
// mesh they came from.
void SkinnedMeshRenderer::setSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    weights_.resize(static_cast<std::size_t>(blendShapeCount()), 0.0f);
    shapedKept_ = false;
}

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> out;
    out.reserve(bones_.size());
    for (const auto& bone : bones_)
        out.push_back(bone ? &bone->transform() : nullptr);
    return out;
}

// Null entries are stored too, as dropping one would shift the later bones away from their vertex
// slots and bind poses.
void SkinnedMeshRenderer::setBones(const std::vector<Transform*>& bones) {
    bones_.clear();
    for (Transform* bone : bones)
        bones_.emplace_back(bone ? &bone->gameObject() : nullptr);
}

Transform* SkinnedMeshRenderer::rootBone() const {
    return root_ ? &root_->transform() : nullptr;
}

void SkinnedMeshRenderer::setRootBone(Transform* root) {
    root_ = root ? &root->gameObject() : nullptr;
    // The mesh stands where the object puts it at this moment, relative to the new root.
    rootBindpose_ = root ? glm::inverse(localToWorldMatrix(*root)) * localToWorldMatrix(transform())
                         : glm::mat4(1);
}

int SkinnedMeshRenderer::blendShapeCount() const {
    return mesh_ ? mesh_->blendShapeCount() : 0;
}

float SkinnedMeshRenderer::getBlendShapeWeight(int index) const {
    if (index < 0 || index >= static_cast<int>(weights_.size())) return 0;
    return weights_[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= blendShapeCount()) {
        Log::warning("Blend shape " + std::to_string(index) + " is out of range on " +
                     gameObject().name());
        return;
    }
    // Shapes may have been added to the mesh after it was set, so the list grows here and the
    // weights already present are kept.
    if (static_cast<std::size_t>(index) >= weights_.size())
        weights_.resize(static_cast<std::size_t>(blendShapeCount()), 0.0f);
    // Weights are percentages: 130 is stored as 100, -5 as 0, and NaN or infinity as 0.
    weights_[static_cast<std::size_t>(index)] =
        std::isfinite(weight) ? std::clamp(weight, 0.0f, 100.0f) : 0.0f;
}

glm::mat4 SkinnedMeshRenderer::rootMatrix() const {
    if (Transform* root = rootBone()) return localToWorldMatrix(*root) * rootBindpose_;
    return localToWorldMatrix(transform());
}

Bounds SkinnedMeshRenderer::worldBounds() const {
    if (!mesh_) return {transform().position(), {}};
    // The mesh's box where the root carries it, grown to take in every bone.
    Bounds box = mesh_->bounds().transformed(rootMatrix());
    // On one axis, a box from -1 to 1 and a bone at 1.6 give a half size of 1.3 around 0.3. With
    // mesh extents of 1 the reach adds 0.5, so the result runs from -1.5 to 2.1.
    Vec3 low = box.min(), high = box.max();
    for (const auto& bone : bones_)
        if (bone) {
            Vec3 p = bone->transform().position();
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
    const Vec3 half = (high - low) * 0.5f;
    // Limbs reach beyond their bones by up to the mesh's own size.
    const Vec3 reach = mesh_->bounds().extents * 0.5f;
    return {(low + high) * 0.5f, half + reach};
}

void SkinnedMeshRenderer::bake(std::vector<Vec3>& positions, std::vector<Vec3>& normals) const {
    positions.clear();
    normals.clear();
    if (!mesh_) return;
    const Mesh& mesh = *mesh_;
    const std::size_t count = mesh.vertices.size();
    const bool withNormals = mesh.normals.size() == count;

    // Blend shapes first, in the mesh's own space; the shaped mesh is kept while the weights
    // and the mesh's shapes stay.
    const std::vector<Vec3>* source = &mesh.vertices;
    const std::vector<Vec3>* sourceNormals = &mesh.normals;
    const bool kept = shapedKept_ && shapedWeights_ == weights_ &&
                      shapedShapes_ == mesh.blendShapeCount() && shapedCount_ == count;
    bool shapedAny = kept && shapedAny_;
    for (std::size_t s = 0; s < weights_.size() && !kept; ++s) {
        const float w = weights_[s] / 100.0f;
        const BlendShape* shape = mesh.blendShape(static_cast<int>(s));
        if (w == 0 || !shape) continue;
        // The mesh's arrays are copied once, at the first shape with a weight, so several shapes
        // add up on the same copy and the mesh itself stays unchanged. If no shape has a weight,
        // nothing is copied.
        if (!shapedAny) {
            shaped_ = mesh.vertices;
            shapedNormals_ = mesh.normals;
            shapedAny = true;
        }
        for (std::size_t i = 0; i < count; ++i)
            shaped_[i] += shape->deltaVertices[i] * w;
        if (withNormals && !shape->deltaNormals.empty())
            for (std::size_t i = 0; i < count; ++i)
                shapedNormals_[i] += shape->deltaNormals[i] * w;
    }
    // The outcome is recorded even when no shape had a weight, so the next call can skip the scan
    // in that case too.
    if (!kept) {
        shapedKept_ = true;
        shapedAny_ = shapedAny;
        shapedWeights_ = weights_;
        shapedShapes_ = mesh.blendShapeCount();
        shapedCount_ = count;
    }
    if (shapedAny) {
        source = &shaped_;
        sourceNormals = &shapedNormals_;
    }

    // Skinning needs one weight record for each vertex; otherwise the whole mesh is moved rigidly.
    const bool skinned = !bones_.empty() && mesh.boneWeights.size() == count;
    if (!skinned) {
        transformVertices(rootBone() ? rootMatrix() : localToWorldMatrix(transform()), *source,
                          *sourceNormals, positions, normals);
        return;
    }

    const glm::mat4 root = rootMatrix();
    skin_.resize(bones_.size());
    for (std::size_t b = 0; b < bones_.size(); ++b) {
        // Read from right to left: the bind pose takes a vertex into the bone's space, then the
        // bone's present placement takes it to the world. A slot without a bone or bind pose moves
        // with the root.
        if (bones_[b] && b < mesh.bindposes.size())
            skin_[b] = localToWorldMatrix(bones_[b]->transform()) * mesh.bindposes[b];
        else
            skin_[b] = root;
    }
    positions.resize(count);
    if (withNormals) normals.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const BoneWeight& bw = mesh.boneWeights[i];
        auto boneMatrix = [&](int slot) -> const glm::mat4& {
            return slot >= 0 && static_cast<std::size_t>(slot) < skin_.size() ? skin_[slot] : root;
        };
        int weighted = 0, only = 0;
        // `only` ends as the last weighted entry, so it means something only when `weighted` is 1.
        for (int k = 0; k < 4; ++k)
            if (bw.weight[k] > 0) {
                ++weighted;
                only = k;
            }
        glm::mat4 blended(0);
        const glm::mat4* matrix = &blended;
        if (weighted == 1 && bw.weight[only] == 1.0f) {
            // Bound whole to one bone: that bone's matrix as it is.
            matrix = &boneMatrix(bw.boneIndex[only]);
        } else {
            float total = 0;
            for (int k = 0; k < 4; ++k) {
                const float w = bw.weight[k];
                if (w <= 0) continue;
                blended += boneMatrix(bw.boneIndex[k]) * w;
                total += w;
            }
            // Weights of 0.5 and 0.3 add up to 0.8, and dividing makes them count as 0.625 and
            // 0.375. Without this the vertex would be pulled towards the world origin. A total
            // near zero takes the root matrix instead of dividing by it.
            if (total <= 1e-6f)
                blended = root;
            else if (std::abs(total - 1) > 1e-4f)
                blended /= total;
        }
        const Vec3& p = (*source)[i];
        glm::vec4 moved = *matrix * glm::vec4(p.x, p.y, p.z, 1);
        positions[i] = {moved.x, moved.y, moved.z};
        // Normals stay empty, as cleared at the start, when the mesh does not have one for each
        // vertex.
        if (withNormals) {
            const Vec3& n = (*sourceNormals)[i];
            glm::vec3 turned = glm::mat3(*matrix) * glm::vec3(n.x, n.y, n.z);
            normals[i] = Vec3{turned.x, turned.y, turned.z}.normalized();
        }
    }
}

}  // namespace engine
