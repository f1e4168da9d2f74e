/*
 * Walks a transform tree recursively, adding a matching object before its descendants, so the
 * result lists parents ahead of children.
 */
#include "engine/core/tag_search.h"

#include "engine/core/object.h"

namespace engine {

namespace {

void collect(Transform& node, const std::string& tag, std::vector<GameObject*>& out) {
    if (node.gameObject().compareTag(tag)) out.push_back(&node.gameObject());
    for (size_t i = 0; i < node.childCount(); ++i)
        if (Transform* child = node.child(i)) collect(*child, tag, out);
}

}  // namespace

std::vector<GameObject*> findWithTagInHierarchy(Transform& root, const std::string& tag) {
    std::vector<GameObject*> out;
    collect(root, tag, out);
    return out;
}

}  // namespace engine
