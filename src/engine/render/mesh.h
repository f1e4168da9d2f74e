#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

// An axis-aligned box by its centre and half sizes.
struct Bounds {
    Vec3 center;
    Vec3 extents;
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    // The box around this one after `matrix`.
    Bounds transformed(const glm::mat4& matrix) const;
};

// Up to four bones that move a vertex, with weights that add up to 1.
struct BoneWeight {
    int boneIndex[4] = {0, 0, 0, 0};
    float weight[4] = {0, 0, 0, 0};
};

// A named morph: per-vertex offsets reached at weight 100.
struct BlendShape {
    std::string name;  // UTF-8, compared byte for byte
    std::vector<Vec3> deltaVertices;
    std::vector<Vec3> deltaNormals;  // empty: normals stay
};

struct TexCoord {
    float u = 0, v = 0;
};

// Triangles over shared vertex arrays, split into sub-meshes that each take one material.
// Vertex arrays other than `vertices` may be empty (normals, colours, uvs, bone weights).
class Mesh {
  public:
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<TexCoord> uv;
    // Vertex indices, three per triangle, one list per sub-mesh.
    std::vector<std::vector<std::uint32_t>> subMeshes;
    // One per bone slot: mesh space to the bone's space at bind time.
    std::vector<glm::mat4> bindposes;
    std::vector<BoneWeight> boneWeights;

    int subMeshCount() const { return static_cast<int>(subMeshes.size()); }
    std::size_t triangleCount() const;

    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    // -1 when no shape has exactly that name.
    int getBlendShapeIndex(std::string_view shapeName) const;
    // Empty for an index out of range.
    std::string getBlendShapeName(int index) const;
    const BlendShape* blendShape(int index) const;
    // False (with a warning) when the deltas do not match the vertex count or the name is taken.
    bool addBlendShape(std::string shapeName, std::vector<Vec3> deltaVertices,
                       std::vector<Vec3> deltaNormals = {});
    void clearBlendShapes() { blendShapes_.clear(); }

    const Bounds& bounds() const { return bounds_; }
    void recalculateBounds();
    // Smooth normals from the triangles of every sub-mesh.
    void recalculateNormals();

  private:
    std::vector<BlendShape> blendShapes_;
    Bounds bounds_;
};

}  // namespace engine
