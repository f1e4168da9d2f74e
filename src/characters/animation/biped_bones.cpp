/*
 * Builds a name-to-transform map of a skeleton by walking down from the component's own object.
 */
#include "characters/animation/biped_bones.h"

namespace characters {

namespace {

void collect(engine::Transform& bone, std::map<std::string, engine::Transform*>& out) {
    // An inactive bone ends the walk here, so its whole subtree is left out too.
    if (!bone.gameObject().activeInHierarchy()) return;
    out.emplace(bone.gameObject().name(), &bone);
    for (engine::Transform* child : bone.children())
        if (child) collect(*child, out);
}

}  // namespace

std::map<std::string, engine::Transform*> BipedBones::GetBones() const {
    std::map<std::string, engine::Transform*> bones;
    collect(gameObject().transform(), bones);
    return bones;
}

}  // namespace characters
