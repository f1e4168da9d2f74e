#pragma once

// Turns a layout tree into the engine's widgets: rect transforms, layout groups, layout
// elements, content size fitters, images, texts and the controls.

#include "engine/core/object.h"
#include "ui/toolkit/layout_tree.h"

namespace toolkit {

// Makes the tree under `parent`; returns the root part's object.
engine::GameObject& expand(const Node& tree, engine::GameObject& parent);
// Makes the tree's root part on an existing object (a prefab's root) and its children under it.
void expandOnto(const Node& tree, engine::GameObject& object);

}  // namespace toolkit
