#pragma once

// The selection rules both kinds of box group share: registration, deselecting the others, and
// saving the selection when the group is switched off to restore it when switched on.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/object.h"
#include "ui/console/pad_support.h"
#include "ui/framework/console_ui_manager.h"

namespace box_group {

template <class Box>
using Boxes = std::vector<engine::Ref<Box>>;

inline bool available(const ui::ConsolePad* pad) {
    ui::ConsoleUIManager* manager = ui::ConsoleUIManager::Instance();
    return manager && manager->IsAvailable(pad);
}

// The first box registered is the selected one.
template <class Box>
void add(Boxes<Box>& boxes, std::vector<bool>& saved, Box* box, bool groupActive) {
    if (!box) return;
    if (std::find(boxes.begin(), boxes.end(), box) == boxes.end()) boxes.emplace_back(box);
    box->SetConsolePadActive(groupActive);
    box->CheckSelected(boxes.size() == 1);
    saved.push_back(box->IsSelectedBox());
}

// The selection moves to the box that takes the removed one's place, or to the new last box.
template <class Box>
void remove(Boxes<Box>& boxes, std::vector<bool>& saved, Box* box) {
    if (!box) return;
    auto it = std::find(boxes.begin(), boxes.end(), box);
    if (it == boxes.end()) return;
    size_t position = static_cast<size_t>(it - boxes.begin());
    if (position < saved.size()) saved.erase(saved.begin() + static_cast<std::ptrdiff_t>(position));
    boxes.erase(it);
    if (boxes.empty()) return;
    if (Box* next = boxes[std::min(position, boxes.size() - 1)].get()) next->CheckSelected(true);
}

template <class Box>
void deselectOthers(const Boxes<Box>& boxes, const Box* active) {
    Boxes<Box> copy = boxes;  // deselecting may change the list
    for (const engine::Ref<Box>& box : copy)
        if (box && box.get() != active) box->CheckSelected(false);
}

template <class Box>
void switchOff(const Boxes<Box>& boxes, std::vector<bool>& saved) {
    saved.clear();
    for (const engine::Ref<Box>& box : boxes)
        if (box) saved.push_back(box->IsSelectedBox());
    Boxes<Box> copy = boxes;
    for (const engine::Ref<Box>& box : copy) {
        if (!box) continue;
        box->CheckSelected(false);
        box->SetConsolePadActive(false);
    }
}

// Saved positions count present boxes only; a box without a saved flag takes whether it holds
// the focus; with nothing selected the first box is.
template <class Box>
void switchOn(const Boxes<Box>& boxes, const std::vector<bool>& saved) {
    bool anySelected = false;
    size_t position = 0;
    Boxes<Box> copy = boxes;
    for (const engine::Ref<Box>& box : copy) {
        if (!box) continue;
        box->SetConsolePadActive(true);
        bool selected =
            position < saved.size() ? saved[position] : console_pad::holdsFocus(&box->gameObject());
        ++position;
        box->CheckSelected(selected);
        anySelected = anySelected || selected;
    }
    if (!anySelected && !boxes.empty() && boxes.front()) boxes.front()->CheckSelected(true);
}

}  // namespace box_group
