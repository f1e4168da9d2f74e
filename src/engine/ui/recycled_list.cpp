/*
 * Shows a long list through a small pool of rows, with item i on slot i modulo the pool size.
 * Scrolling, the per-frame update, setCount and refresh all lead to bindWindow, which works out
 * the items near the view, fills the slots whose item changed, and sizes two spacers for the rest.
 * A slot's index is the record of what its row shows, with -1 for nothing; rowOf, indexOf and rows
 * read it.
 */
#include "engine/ui/recycled_list.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine::ui {

namespace {

// A height of zero or less hides the spacer instead of leaving an empty child among the rows.
void setHeight(GameObject& spacer, float height) {
    auto* element = spacer.getComponent<LayoutElement>();
    if (!element) return;
    element->preferredHeight = element->minHeight = std::max(0.f, height);
    const bool shown = height > 0;
    if (spacer.activeSelf() != shown) spacer.setActive(shown);
}

// Clears the selection when it is the row or inside it.
void releaseFocusOn(GameObject& row) {
    EventSystem* events = EventSystem::current();
    GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    for (Transform* at = selected ? &selected->transform() : nullptr; at; at = at->parent())
        if (&at->gameObject() == &row) {
            events->setSelectedGameObject(nullptr);
            return;
        }
}

}  // namespace

// heard_ is the view the listener was last added to; scroll is a public field and may have been
// changed since.
void RecycledList::onDestroy() {
    if (ScrollRect* view = heard_.get())
        view->onValueChanged.removeListener(this, &RecycledList::onScrolled);
}

void RecycledList::onScrolled(Vec2) {
    bindWindow(false);
}

// Made on first use and kept in the field. It starts inactive, and setHeight shows it once it has
// a height.
GameObject& RecycledList::spacer(Ref<GameObject>& field, const char* name) {
    if (GameObject* made = field.get()) return *made;
    GameObject* object = GameObject::create(name, gameObject().scene());
    object->transform().setParent(&transform(), false);
    rectTransformOf(*object);
    auto* element = object->addComponent<LayoutElement>();
    element->flexibleHeight = 0;
    object->setActive(false);
    field = Ref<GameObject>(object);
    return *object;
}

float RecycledList::canvasHeight() const {
    Canvas* canvas = gameObject().getComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    return root ? root->rootRect().height : 0;
}

// Without a scroll view the canvas height stands in; without a viewport the scroll view's own
// rectangle counts.
float RecycledList::viewHeight() const {
    const ScrollRect* view = scroll.get();
    if (!view) return canvasHeight();
    const GameObject& port = view->viewport ? view->viewport->gameObject() : view->gameObject();
    return worldRectOf(port).height;
}

// The pool only grows. If makeRow returns null the rows made so far are kept, and a later call
// tries again.
void RecycledList::ensurePool(int size) {
    if (static_cast<int>(pool_.size()) >= size || !makeRow) return;
    // Item 5 sits in slot 1 of a pool of 4 but in slot 5 of a pool of 6, so growth makes the old
    // assignments useless. An empty pool has none to drop.
    const bool remap = !pool_.empty();
    while (static_cast<int>(pool_.size()) < size) {
        GameObject* row = makeRow(transform());
        if (!row) break;
        // The first row made is measured at the content's width, and its height serves for the
        // whole list.
        if (pitch_ <= 0) {
            const float width = worldRectOf(gameObject()).width;
            rowHeight_ = preferredSizeOf(*row, width).y;
            pitch_ = rowHeight_ + spacing_;
        }
        row->setActive(false);
        pool_.push_back({Ref<GameObject>(row), -1});
    }
    // Items go to rows by their index modulo the rows made: a larger pool fills them all again.
    if (remap)
        for (Slot& slot : pool_)
            slot.index = -1;
}

void RecycledList::setCount(int count) {
    count_ = std::max(0, count);
    bindWindow(true);
}

void RecycledList::update() {
    bindWindow(false);
}

void RecycledList::bindWindow(bool refill) {
    // bindWindow runs on every update, so heard_ keeps the same view from getting the listener
    // again each time.
    if (ScrollRect* view = scroll.get(); view && heard_.get() != view) {
        view->onValueChanged.addListener(this, &RecycledList::onScrolled);
        heard_ = scroll;
    }
    float paddingTop = 0, paddingBottom = 0;
    if (auto* group = getComponent<VerticalLayoutGroup>()) {
        // Must be read before ensurePool, which adds spacing_ to the first row's height to get
        // pitch_.
        spacing_ = group->spacing;
        paddingTop = group->padding.top;
        paddingBottom = group->padding.bottom;
    }
    GameObject& above = spacer(above_, "Rows Above");
    GameObject& below = spacer(below_, "Rows Below");
    // With no index left matching, the loop below calls fillRow for every item in the window.
    if (refill)
        for (Slot& slot : pool_)
            slot.index = -1;
    if (count_ == 0) {
        for (Slot& slot : pool_)
            if (GameObject* row = slot.row.get(); row && row->activeSelf()) row->setActive(false);
        setHeight(above, 0);
        setHeight(below, 0);
        return;
    }
    // The first row tells the pitch; the pool then covers the tallest view the canvas allows.
    ensurePool(1);
    if (pitch_ <= 0 || pool_.empty()) return;
    const float view = viewHeight();
    const float tallest = std::max(view, canvasHeight());
    // For a height of 500, a pitch of 60 and a margin of 1: 9 rows to cover it, 1 more for a view
    // that starts partway through a row, and 2 for the margins make 12.
    ensurePool(static_cast<int>(std::ceil(tallest / pitch_)) + 1 + 2 * std::max(0, margin));
    const int size = static_cast<int>(pool_.size());

    // Where the view's top stands in the content, as the scroll view will place it.
    const float height = paddingTop + paddingBottom + count_ * pitch_ - spacing_;
    // A normalized position of 1 is the top. With 100 rows of pitch 60, spacing 10 and no padding,
    // the content is 5990 high; in a view of 500 at position 0.5, top is 2745, topRow 45 and
    // first_ 44 with a margin of 1.
    float top = 0;
    if (const ScrollRect* sv = scroll.get())
        top = (1 - sv->verticalNormalizedPosition()) * std::max(0.f, height - view);
    const int topRow = static_cast<int>(std::floor(std::max(0.f, top - paddingTop) / pitch_));
    // The upper bound keeps the whole pool in use at the list's end, and is 0 when the list is
    // shorter than the pool.
    first_ = std::clamp(topRow - std::max(0, margin), 0, std::max(0, count_ - size));
    const int end = std::min(count_, first_ + size);

    bool moved = false;
    for (int i = first_; i < end; ++i) {
        // The window is never longer than the pool, so no two items share a slot. With 12 rows,
        // moving first_ from 44 to 45 changes only slot 8, from item 44 to item 56.
        Slot& slot = pool_[static_cast<size_t>(i % size)];
        GameObject* row = slot.row.get();
        if (!row) continue;
        if (slot.index != i) {
            // A row scrolled away with the focus on it must not carry the focus to the item it
            // shows next, which the player has not chosen.
            if (!refill && slot.index >= 0) releaseFocusOn(*row);
            // Set before fillRow, so rowOf and indexOf already give the new item if the callback
            // asks.
            slot.index = i;
            moved = true;
            if (!row->activeSelf()) row->setActive(true);
            if (fillRow) fillRow(*row, i);
        }
    }
    // These are the slots the window did not use, which happens only when the list has fewer items
    // than the pool has rows.
    for (int k = end - first_; k < size; ++k) {
        Slot& slot = pool_[static_cast<size_t>((first_ + k) % size)];
        if (GameObject* row = slot.row.get(); row && slot.index >= 0 && !refill)
            releaseFocusOn(*row);
        slot.index = -1;
        if (GameObject* row = slot.row.get(); row && row->activeSelf()) {
            row->setActive(false);
            moved = true;
        }
    }
    // Three hidden rows of 40 with gaps of 10 take 140, or 3 * 50 - 10; the group's own gap after
    // the spacer makes up the rest. With no hidden rows the result is not positive and the spacer
    // is hidden.
    setHeight(above, first_ * pitch_ - spacing_);
    setHeight(below, (count_ - end) * pitch_ - spacing_);
    if (!moved && !refill) return;
    // Rows stand in item order between the spacers.
    above.transform().setSiblingIndex(0);
    for (int i = first_; i < end; ++i)
        if (GameObject* row = pool_[static_cast<size_t>(i % size)].row.get())
            row->transform().setSiblingIndex(1 + i - first_);
    below.transform().setAsLastSibling();
}

GameObject* RecycledList::rowOf(int index) const {
    if (index < 0 || index >= count_ || pool_.empty()) return nullptr;
    // Items 44 and 56 share slot 8 in a pool of 12, so the slot's index must be compared before
    // its row is returned.
    const Slot& slot = pool_[static_cast<size_t>(index) % pool_.size()];
    return slot.index == index ? slot.row.get() : nullptr;
}

int RecycledList::indexOf(const GameObject& object) const {
    const Transform* at = &object.transform();
    // Climbs to the direct child of the content that holds the object. Objects outside the content
    // run out of parents and give -1, as do the spacers, which are not in the pool.
    while (at && at->parent() != &transform())
        at = at->parent();
    if (!at) return -1;
    for (const Slot& slot : pool_)
        if (slot.row.get() == &at->gameObject()) return slot.index;
    return -1;
}

std::vector<GameObject*> RecycledList::rows() const {
    std::vector<GameObject*> out;
    for (int i = first_; i < count_; ++i) {
        GameObject* row = rowOf(i);
        if (!row) break;
        out.push_back(row);
    }
    return out;
}

}  // namespace engine::ui
