#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"

namespace engine {

class SkinnedMeshRenderer;

// A bone of a skeleton description: its name, its parent's name (empty: the root) and its place
// relative to the parent.
struct BoneSpec {
    std::string name;
    std::string parent;
    Vec3 localPosition;
};

// A primitive moved whole by one bone: placed at the bone's bind position plus `offset`, turned
// by `rotation`, in sub-mesh `subMesh`.
struct BodyPartSpec {
    Primitive primitive;
    std::string bone;
    Vec3 offset;
    Quat rotation = Quat::identity();
    Color color = Color::white();
    int subMesh = 0;
};

// The bones made from a description, in its order; the first is the root.
struct Skeleton {
    std::vector<std::string> names;
    std::vector<Transform*> bones;
    Transform* root() const { return bones.empty() ? nullptr : bones.front(); }
    // None for a name it lacks.
    Transform* find(const std::string& name) const;
};

// Makes one object per bone under `parent`. A bone whose parent is unknown or comes later hangs
// from the root (with a warning); repeated names are skipped with a warning.
Skeleton buildSkeleton(const std::vector<BoneSpec>& bones, Transform& parent);

// Puts a skinned mesh renderer on `object` with one bone slot per skeleton bone, bind poses from
// where the bones stand now relative to the object, and the parts merged into sub-meshes. A part
// naming a bone the skeleton lacks is left out with a warning.
SkinnedMeshRenderer* buildSkinnedMesh(GameObject& object, const Skeleton& skeleton,
                                      const std::vector<BodyPartSpec>& parts,
                                      const std::string& meshName,
                                      std::vector<std::shared_ptr<Material>> materials);

}  // namespace engine
