#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace engine {

enum class PrimitiveShape { Box, Cylinder, Sphere, Capsule, Quad };

// A simple solid centred on the origin. `size` is its full extent on each axis: a cylinder and
// a capsule stand along y (a capsule's height includes its caps); a quad lies in the x-y plane
// facing -z.
struct Primitive {
    PrimitiveShape shape = PrimitiveShape::Box;
    Vec3 size = Vec3::one();
    // Around the axis of round shapes (at least 3); rings of spheres and caps are half of it.
    int segments = 12;
};

// Merges placed primitives into one mesh with sub-meshes; each primitive may be bound whole to
// one bone slot.
class MeshBuilder {
  public:
    // Adds `primitive` moved by `rotation` then `position`, with vertex colour `color`, into
    // sub-mesh `subMesh` (negative counts as 0), moved by bone slot `bone` (-1: none).
    void add(const Primitive& primitive, const Vec3& position = {},
             const Quat& rotation = Quat::identity(), const Color& color = Color::white(),
             int subMesh = 0, int bone = -1);
    // The vertices added so far.
    std::size_t vertexCount() const { return mesh_.vertices.size(); }
    // The mesh with bounds; bone weights only when some primitive was bound to a bone.
    std::shared_ptr<Mesh> build(std::string name);

  private:
    Mesh mesh_;
    bool skinned_ = false;
};

// One primitive alone as a mesh of one sub-mesh.
std::shared_ptr<Mesh> createPrimitiveMesh(const Primitive& primitive, std::string name = {});

}  // namespace engine
