#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/world_frame.h"

namespace engine {

enum class LightProbeUsage { Off, BlendProbes };
enum class ReflectionProbeUsage { Off, BlendProbes };

// Components on a renderer's object that hear when some enabled camera starts to see it, and
// when no camera sees it any more.
class VisibilityListener {
  public:
    virtual ~VisibilityListener() = default;
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}
};

// Draws a mesh of its object: sub-mesh i with material i (the last material repeats for sub-
// meshes beyond the array; none draws white). Visibility is checked against the enabled cameras
// after every frame's updates.
class Renderer : public Component {
  public:
    std::vector<std::shared_ptr<Material>> materials;
    // Kept as data; nothing samples probes.
    LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;
    ReflectionProbeUsage reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;

    // The first material, or none.
    std::shared_ptr<Material> material() const;
    // Replaces the first material (adds it to an empty array).
    void setMaterial(std::shared_ptr<Material> first);

    // The mesh drawn, none when there is nothing to draw.
    virtual std::shared_ptr<const Mesh> drawnMesh() const = 0;
    // The box around what is drawn, in world space.
    virtual Bounds worldBounds() const = 0;
    // Vertices and normals in world space as drawn now.
    virtual void bake(std::vector<Vec3>& positions, std::vector<Vec3>& normals) const = 0;

    // Seen by an enabled camera at the last check.
    bool isVisible() const { return visible_; }
    // Checks the enabled cameras now and notifies the object's listeners of a change.
    void refreshVisibility();

    void lateUpdate() override { refreshVisibility(); }
    void onDisable() override;

  private:
    void setVisible(bool visible);
    bool visible_ = false;
};

// The mesh a mesh renderer on the same object draws.
class MeshFilter : public Component {
  public:
    std::shared_ptr<Mesh> mesh;
};

// Draws its object's mesh filter at the object's placement.
class MeshRenderer : public Renderer {
  public:
    std::shared_ptr<const Mesh> drawnMesh() const override;
    Bounds worldBounds() const override;
    void bake(std::vector<Vec3>& positions, std::vector<Vec3>& normals) const override;
    // The mesh's vertices in world space as the world pass draws them (white without colours,
    // up without normals). Kept from frame to frame while the mesh, its arrays and the
    // placement stay, so a still mesh is baked once; a mesh whose values are changed in place
    // is drawn anew once it is given to the filter again as a new mesh.
    const std::vector<render::WorldVertex>& worldVertices(const std::shared_ptr<const Mesh>& mesh,
                                                          const glm::mat4& localToWorld) const;

  private:
    struct Baked {
        std::shared_ptr<const Mesh> mesh;
        const void* arrays[4] = {};
        std::size_t sizes[4] = {};
        glm::mat4 localToWorld{0};
        std::vector<render::WorldVertex> vertices;
    };
    mutable Baked baked_;
};

// Moves every point of `positions` and `normals` by `matrix` (normals are normalised).
void transformVertices(const glm::mat4& matrix, const std::vector<Vec3>& fromPositions,
                       const std::vector<Vec3>& fromNormals, std::vector<Vec3>& positions,
                       std::vector<Vec3>& normals);

}  // namespace engine
