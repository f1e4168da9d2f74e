/*
 * Makes bone objects from a description and binds a mesh of whole primitives to them.
 * buildSkeleton() runs first; buildSkinnedMesh() then reads where the bones stand, both to place
 * the parts and to compute the bind poses, so bones should be posed only afterwards. A bone's
 * index in the skeleton is also its slot in the vertex weights, the bind poses and the renderer's
 * bone list, so these must keep one order.
 */
#include "engine/world/skeleton.h"

#include <glm/glm.hpp>

#include "engine/core/log.h"
#include "engine/world/skinned_mesh_renderer.h"
#include "engine/world/transform_matrix.h"

namespace engine {

Transform* Skeleton::find(const std::string& name) const {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return bones[i];
    return nullptr;
}

Skeleton buildSkeleton(const std::vector<BoneSpec>& bones, Transform& parent) {
    Skeleton skeleton;
    for (const BoneSpec& spec : bones) {
        if (skeleton.find(spec.name)) {
            Log::warning("Bone " + spec.name + " is named twice; the second is skipped");
            continue;
        }
        Transform* holder = &parent;
        // The first bone hangs from `parent` whatever parent its description names; later ones are
        // looked up among the bones already made.
        if (!skeleton.bones.empty()) {
            holder = skeleton.find(spec.parent);
            if (!holder) {
                Log::warning("Bone " + spec.name + " has no parent " + spec.parent +
                             " before it; it hangs from the root");
                holder = skeleton.root();
            }
        }
        GameObject* bone = GameObject::create(spec.name, parent.gameObject().scene());
        bone->transform().setParent(holder, false);
        bone->transform().localPosition = spec.localPosition;
        // Both lists grow together, since find() uses an index into one to read the other.
        skeleton.names.push_back(spec.name);
        skeleton.bones.push_back(&bone->transform());
    }
    return skeleton;
}

SkinnedMeshRenderer* buildSkinnedMesh(GameObject& object, const Skeleton& skeleton,
                                      const std::vector<BodyPartSpec>& parts,
                                      const std::string& meshName,
                                      std::vector<std::shared_ptr<Material>> materials) {
    const glm::mat4 meshToWorld = localToWorldMatrix(object.transform());
    const glm::mat4 worldToMesh = glm::inverse(meshToWorld);
    MeshBuilder builder;
    for (const BodyPartSpec& part : parts) {
        int slot = -1;
        for (std::size_t i = 0; i < skeleton.names.size(); ++i)
            if (skeleton.names[i] == part.bone) slot = static_cast<int>(i);
        if (slot < 0) {
            Log::warning("Mesh " + meshName + " has a part on bone " + part.bone +
                         ", which the skeleton lacks");
            continue;
        }
        // Only the bone's position is used, so its rotation turns neither part nor offset. For a
        // figure at the origin, a leg bone at height 0.9 with offset -0.42 centres its part at
        // 0.48.
        const Vec3 bonePosition = skeleton.bones[static_cast<std::size_t>(slot)]->position();
        glm::vec4 inMesh =
            worldToMesh * glm::vec4(bonePosition.x, bonePosition.y, bonePosition.z, 1);
        builder.add(part.primitive, Vec3{inMesh.x, inMesh.y, inMesh.z} + part.offset, part.rotation,
                    part.color, part.subMesh, slot);
    }
    auto mesh = builder.build(meshName);
    // A bind pose takes mesh space into the bone's own space. While the bone has not moved, its
    // matrix times the bind pose gives meshToWorld again, so the unposed mesh stands as it was
    // built.
    for (Transform* bone : skeleton.bones)
        mesh->bindposes.push_back(glm::inverse(localToWorldMatrix(*bone)) * meshToWorld);
    auto* renderer = object.addComponent<SkinnedMeshRenderer>();
    renderer->setSharedMesh(std::move(mesh));
    renderer->setBones(skeleton.bones);
    renderer->setRootBone(skeleton.root());
    renderer->materials = std::move(materials);
    return renderer;
}

}  // namespace engine
