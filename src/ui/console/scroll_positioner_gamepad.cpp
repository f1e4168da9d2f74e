/*
 * Each update under gamepad control compares the interface focus with the last one seen and, on a
 * change, has updateDestiny turn the focused element's place into a normalised position. The view
 * then eases toward scrollDestiny, also on later frames when the focus stays put. A focus outside
 * the list leaves the earlier destiny in force.
 */
#include "ui/console/scroll_positioner_gamepad.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/recycled_list.h"
#include "engine/ui/scroll_rect.h"
#include "input/input_event_manager.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

namespace {

// The focus may be the element itself or, while active, something nested inside it, such as a
// button in a row.
bool holds(const engine::GameObject& element, const engine::GameObject& focus) {
    return &element == &focus ||
           (focus.activeInHierarchy() && focus.transform().isChildOf(element.transform()));
}

}  // namespace

void ScrollPositionerGamepad::start() {
    if (!scroll) scroll = getComponent<engine::ui::ScrollRect>();
}

void ScrollPositionerGamepad::updateDestiny(engine::GameObject* focus) {
    if (!focus || !contentParent) return;
    int count = 0;
    int position = -1;
    if (auto* list = contentParent->getComponent<engine::ui::RecycledList>()) {
        // Recycled rows stand for items of a longer list: the item's place counts.
        count = list->count();
        if (focus->activeInHierarchy()) position = list->indexOf(*focus);
    } else {
        std::vector<const engine::GameObject*> elements;
        // Inactive children are left out, so they shift neither the count nor the positions.
        for (const engine::Transform* child : contentParent->transform().children())
            if (child->gameObject().activeSelf()) elements.push_back(&child->gameObject());
        count = static_cast<int>(elements.size());
        for (int i = 0; i < count && position < 0; ++i)
            if (holds(*elements[static_cast<size_t>(i)], *focus)) position = i;
    }
    if (position < 0) return;
    if (!IsVertical) {
        scrollDestiny = static_cast<float>(count - position) / static_cast<float>(count);
        return;
    }
    // Index of the last row, rounded down: 12 elements at 4 a line give 11 / 4 = 2, and 4 elements
    // give 0. A row size below 1 also gives 0, and the return below then avoids both divisions by
    // zero.
    int last = ElementsPerLine >= 1 ? (count - 1) / ElementsPerLine : 0;
    if (last == 0) {
        // One row (or no row size): nothing to scroll, the view stays where it is.
        if (scroll) scrollDestiny = scroll->verticalNormalizedPosition();
        return;
    }
    int row = (position + 1) / ElementsPerLine;
    scrollDestiny = 1 - static_cast<float>(row) / static_cast<float>(last);
}

void ScrollPositionerGamepad::update() {
    if (!input::InputEventManager::IsGamePadControlled()) return;
    GameMode_GUIManager* screens = currentScreenManager();
    engine::GameObject* focus = screens ? screens->GetFocus() : nullptr;
    // The destiny is worked out on a focus change alone; rows added while the focus stays do not
    // move it.
    if (focus != lastSelectedObject.get()) {
        lastSelectedObject = focus;
        updateDestiny(focus);
    }
    engine::ui::ScrollRect* view = scroll.get();
    if (!view) return;
    // The cap prevents overshoot: at speed 10 a frame of 0.02 s covers a fifth of the remaining
    // distance, and one of 0.1 s or longer covers it whole.
    float weight = std::min(1.0f, engine::Time::deltaTime() * scrollLerpSpeed);
    float current =
        IsVertical ? view->verticalNormalizedPosition() : view->horizontalNormalizedPosition();
    // Easing by a fraction only approaches the destiny, so this tolerance ends the writes to the
    // view.
    if (std::fabs(current - scrollDestiny) <= 0.001f) return;
    float next = current + (scrollDestiny - current) * weight;
    if (IsVertical)
        view->setVerticalNormalizedPosition(next);
    else
        view->setHorizontalNormalizedPosition(next);
}

}  // namespace ui
