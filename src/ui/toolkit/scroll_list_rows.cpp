/*
 * Keeps a pool of row copies under the content object: missing rows are made, surplus ones are
 * hidden and not destroyed, so a later, longer fill shows them again.
 */
#include "ui/toolkit/scroll_list_rows.h"

namespace toolkit {

void ScrollListRows::fill(int count, const RowFill& fillRow) {
    engine::GameObject* parent = content.get();
    if (!parent) return;
    auto children = parent->transform().children();
    for (int i = static_cast<int>(children.size()); i < count; ++i)
        row.instantiate(parent->transform());
    // Read again so that the rows just made are filled too.
    children = parent->transform().children();
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        engine::GameObject& object = children[static_cast<size_t>(i)]->gameObject();
        object.setActive(i < count);
        // Hidden rows are not filled and keep their old contents.
        if (i < count && fillRow) fillRow(object, i);
    }
}

std::vector<engine::GameObject*> ScrollListRows::rows() const {
    std::vector<engine::GameObject*> out;
    if (engine::GameObject* parent = content.get())
        for (engine::Transform* child : parent->transform().children())
            if (child->gameObject().activeSelf()) out.push_back(&child->gameObject());
    return out;
}

}  // namespace toolkit
