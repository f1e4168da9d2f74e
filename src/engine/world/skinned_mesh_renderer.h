#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/world/mesh_renderer.h"

namespace engine {

// Draws a mesh bent by bones and shaped by blend shapes, both worked out on the CPU. Bone slot i
// moves the vertices weighted to it by bone i's placement times bind pose i; a slot left empty
// (or a vertex with no weight) follows the root bone instead, keeping its place relative to the
// root as it was when the root was set. Without bones or weights the mesh follows the object.
class SkinnedMeshRenderer : public Renderer {
  public:
    // None is allowed: nothing is drawn and there are no blend shapes.
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    // Weights of shapes the new mesh shares by index are kept; new ones start at 0.
    void setSharedMesh(std::shared_ptr<Mesh> mesh);

    // One slot per bind pose; a slot may be none.
    std::vector<Transform*> bones() const;
    void setBones(const std::vector<Transform*>& bones);
    Transform* rootBone() const;
    void setRootBone(Transform* root);

    int blendShapeCount() const;
    // 0 for an index out of range.
    float getBlendShapeWeight(int index) const;
    // Kept within 0..100; an index out of range is ignored with a warning.
    void setBlendShapeWeight(int index, float weight);

    std::shared_ptr<const Mesh> drawnMesh() const override { return mesh_; }
    Bounds worldBounds() const override;
    void bake(std::vector<Vec3>& positions, std::vector<Vec3>& normals) const override;

  private:
    glm::mat4 rootMatrix() const;
    std::shared_ptr<Mesh> mesh_;
    std::vector<Ref<GameObject>> bones_;
    Ref<GameObject> root_;
    glm::mat4 rootBindpose_{1};
    std::vector<float> weights_;
    // Scratch of bake(), kept to spare allocations; the shaped mesh for the weights it was
    // shaped with.
    mutable std::vector<Vec3> shaped_, shapedNormals_;
    mutable std::vector<float> shapedWeights_;
    mutable bool shapedKept_ = false, shapedAny_ = false;
    mutable int shapedShapes_ = 0;
    mutable std::size_t shapedCount_ = 0;
    mutable std::vector<glm::mat4> skin_;
};

}  // namespace engine
