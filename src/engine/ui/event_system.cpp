/*
 * Turns raw pointer positions and key commands into calls on the handler components of UI objects.
 * A pointer event lays out and hit-tests the canvases, updates the hover chain, then goes to the
 * nearest object upwards that handles it; a press remembers its targets until the release. Key
 * commands start from the selected object instead, after dropping a selection that is no longer
 * active. Handlers may destroy objects or change the selection, so targets are held as Refs and
 * tested again between calls.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

namespace {

// Enabled systems in the order they were enabled; the last one is current. With A then B enabled B
// is current, and disabling B makes it A again.
std::vector<Ref<EventSystem>> g_systems;

// The object first, then its ancestors up to the root.
std::vector<Ref<GameObject>> chainOf(GameObject* object) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* o = object; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        chain.emplace_back(o);
    return chain;
}

bool inChain(const std::vector<Ref<GameObject>>& chain, GameObject* object) {
    return std::any_of(chain.begin(), chain.end(),
                       [object](const Ref<GameObject>& o) { return o.get() == object; });
}

}  // namespace

EventSystem* EventSystem::current() {
    std::erase_if(g_systems, [](const Ref<EventSystem>& s) { return !s; });
    return g_systems.empty() ? nullptr : g_systems.back().get();
}

void EventSystem::resetForTesting() {
    g_systems.clear();
}

void EventSystem::onEnable() {
    // Removes an earlier entry of this system first, so enabling it again moves it to the back and
    // never lists it twice.
    std::erase_if(g_systems, [this](const Ref<EventSystem>& s) { return !s || s.get() == this; });
    g_systems.emplace_back(this);
}

void EventSystem::onDisable() {
    std::erase_if(g_systems, [this](const Ref<EventSystem>& s) { return !s || s.get() == this; });
}

void EventSystem::start() {
    // A selection made before the start is kept.
    if (!selected_ && firstSelectedGameObject) setSelectedGameObject(firstSelectedGameObject.get());
}

void EventSystem::setSelectedGameObject(GameObject* object) {
    if (selecting_) return;  // a select handler selecting again is ignored
    if (selected_.get() == object) return;
    selecting_ = true;
    // Every handler of the object hears it: a button and a listener beside it.
    if (GameObject* old = selected_.get())
        forEachHandlerOn<DeselectHandler>(*old, [](DeselectHandler& h) { h.onDeselect(); });
    // Changed between the two rounds: deselect handlers still read the old object as the selected
    // one, select handlers already read the new one.
    selected_ = Ref<GameObject>(object);
    if (object) forEachHandlerOn<SelectHandler>(*object, [](SelectHandler& h) { h.onSelect(); });
    selecting_ = false;
}

// Sends exit and enter only for the difference between the old and new chains. Moving between two
// buttons of one panel exits the first and enters the second, while the panel hears nothing. Exits
// run from the inner object outwards, enters from the outer one inwards.
void EventSystem::updateHover(GameObject* hit) {
    std::vector<Ref<GameObject>> chain = chainOf(hit);
    for (const Ref<GameObject>& old : hovered_)
        if (old && !inChain(chain, old.get()))
            if (auto* handler = handlerOn<PointerExitHandler>(*old)) handler->onPointerExit(data_);
    std::vector<Ref<GameObject>> previous = std::move(hovered_);
    hovered_ = chain;
    data_.pointerEnter = hit;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (*it && !inChain(previous, it->get()))
            if (auto* handler = handlerOn<PointerEnterHandler>(**it))
                handler->onPointerEnter(data_);
}

void EventSystem::pointerMove(Vec2 position) {
    data_.delta = position - data_.position;
    data_.position = position;
    updateHover(raycastAt(position));
    // Dragging needs a held button and a drag handler found at the press. From then on the moves
    // go to that handler, wherever the pointer is.
    if (!pressed_ || !drag_) return;
    if (!data_.dragging) {
        Vec2 moved = position - data_.pressPosition;
        // Measured from the press position, not from the last move, so slow movement adds up. With
        // a threshold of 10, an offset of (6, 7) is still a click and (6, 8) starts the drag.
        if (std::hypot(moved.x, moved.y) < dragThreshold) return;
        data_.dragging = true;
        data_.pointerDrag = drag_.get();
        if (GameObject* begin = handlerObject<BeginDragHandler>(drag_.get()))
            handlerOn<BeginDragHandler>(*begin)->onBeginDrag(data_);
    }
    // Tested again because the begin handler may have destroyed the object. The move that starts a
    // drag also delivers its first onDrag.
    if (drag_)
        if (auto* handler = handlerOn<DragHandler>(*drag_)) handler->onDrag(data_);
}

void EventSystem::pointerDown(Vec2 position, PointerButton button) {
    focusShown_ = false;
    if (position != data_.position) pointerMove(position);
    GameObject* hit = raycastAt(position);
    // Needed even when the pointer has not moved, since the layout under it may have changed since
    // the last event.
    updateHover(hit);
    data_.button = button;
    data_.pressPosition = position;
    data_.dragging = false;
    data_.delta = {};
    pressed_ = true;
    // The three targets are looked up separately and can be different objects: an item may take
    // the click while a parent around it takes the drag.
    press_ = Ref<GameObject>(handlerObject<PointerDownHandler>(hit));
    click_ = Ref<GameObject>(handlerObject<PointerClickHandler>(hit));
    drag_ = Ref<GameObject>(handlerObject<DragHandler>(hit));
    data_.pointerPress = press_ ? press_.get() : click_.get();
    // A press moves the focus to what was pressed, or clears it.
    setSelectedGameObject(handlerObject<SelectHandler>(hit));
    if (press_)
        if (auto* handler = handlerOn<PointerDownHandler>(*press_)) handler->onPointerDown(data_);
}

void EventSystem::pointerUp(Vec2 position, PointerButton button) {
    if (!pressed_) return;
    // Runs while the button still counts as pressed, so a last jump past the threshold becomes a
    // drag and not a click.
    if (position != data_.position) pointerMove(position);
    data_.button = button;
    pressed_ = false;
    GameObject* hit = raycastAt(position);
    if (press_)
        if (auto* handler = handlerOn<PointerUpHandler>(*press_)) handler->onPointerUp(data_);
    // A click needs the same click handler under the press and the release. Letting go over
    // another child of the same button still clicks; letting go elsewhere does not.
    if (!data_.dragging && click_ && handlerObject<PointerClickHandler>(hit) == click_.get()) {
        ++data_.clickCount;
        if (auto* handler = handlerOn<PointerClickHandler>(*click_)) handler->onPointerClick(data_);
    }
    if (data_.dragging) {
        // The drop goes to what lies under the pointer and comes before the end of the drag, which
        // goes to the dragged side. Both still see dragging as true.
        if (GameObject* drop = handlerObject<DropHandler>(hit))
            handlerOn<DropHandler>(*drop)->onDrop(data_);
        if (drag_)
            if (GameObject* end = handlerObject<EndDragHandler>(drag_.get()))
                handlerOn<EndDragHandler>(*end)->onEndDrag(data_);
    }
    data_.dragging = false;
    data_.pointerDrag = nullptr;
    data_.pointerPress = nullptr;
    press_.reset();
    click_.reset();
    drag_.reset();
}

void EventSystem::click(Vec2 position, PointerButton button) {
    pointerMove(position);
    pointerDown(position, button);
    pointerUp(position, button);
}

void EventSystem::scroll(Vec2 position, Vec2 delta) {
    pointerMove(position);
    if (GameObject* target = handlerObject<ScrollHandler>(raycastAt(position)))
        handlerOn<ScrollHandler>(*target)->onScroll(data_, delta);
}

void EventSystem::clickObject(GameObject& object, PointerButton button) {
    // Goes through the normal hit test, so whatever covers the object's centre gets the click.
    Rect r = rectTransformOf(object).pixelRect();
    click({r.x + r.width / 2, r.y + r.height / 2}, button);
}

void EventSystem::forgetHiddenSelection() {
    // A selection whose screen has closed takes no keys or pad presses.
    if (selected_ && !selected_->activeInHierarchy()) setSelectedGameObject(nullptr);
}

void EventSystem::submit() {
    forgetHiddenSelection();
    if (GameObject* target = handlerObject<SubmitHandler>(selected_.get()))
        handlerOn<SubmitHandler>(*target)->onSubmit();
}

void EventSystem::cancel() {
    forgetHiddenSelection();
    if (GameObject* target = handlerObject<CancelHandler>(selected_.get())) {
        CancelHandler* handler = handlerOn<CancelHandler>(*target);
        // Only the nearest cancel handler is asked. A closed dropdown declines, and the cancel
        // goes to the unhandled event, not to handlers further up.
        if (handler->takesCancel()) {
            handler->onCancel();
            return;
        }
    }
    onUnhandledCancel.invoke();
}

bool EventSystem::textEdit(const TextEdit& edit) {
    forgetHiddenSelection();
    GameObject* selected = selected_.get();
    if (!selected) return false;
    // Unlike submit and cancel, text does not climb to the parents.
    auto* handler = handlerOn<TextInputHandler>(*selected);
    return handler && handler->onTextEdit(edit);
}

namespace {

struct Placed {
    Selectable* selectable;
    Rect rect;
};

Canvas* rootCanvasOf(const GameObject& object) {
    Canvas* canvas = object.getComponentInParent<Canvas>();
    return canvas ? canvas->rootCanvas() : nullptr;
}

// The selectables the keys may focus, in reading order: rows from the top (one whose middle
// lies within the first's height joins its row), each from the left. Only those of one root
// canvas take part: the selected object's, else the topmost one drawn that has any.
std::vector<Placed> readingOrder(GameObject* selected) {
    // A fresh layout: the rectangles and the drawing order as they stand.
    layoutCanvases(Screen::width(), Screen::height());
    std::vector<Placed> order;
    // Runs parallel to `order`: roots[i] is the root canvas of order[i], so neither may be sorted
    // or filtered before the scope is applied.
    std::vector<Canvas*> roots;
    for (Selectable* s : Runtime::get().findObjectsOfType<Selectable>())
        if (s->takesFocus() && s->navigation.mode != Navigation::Mode::None) {
            order.push_back({s, worldRectOf(s->gameObject())});
            roots.push_back(rootCanvasOf(s->gameObject()));
        }
    Canvas* scope = selected ? rootCanvasOf(*selected) : nullptr;
    if (!scope || std::find(roots.begin(), roots.end(), scope) == roots.end()) {
        scope = nullptr;
        const std::vector<Canvas*>& sorted = sortedCanvases();
        // The canvases are sorted back to front, so walking in reverse finds the topmost one
        // first.
        for (auto it = sorted.rbegin(); it != sorted.rend() && !scope; ++it)
            if (Canvas* root = (*it)->rootCanvas();
                std::find(roots.begin(), roots.end(), root) != roots.end())
                scope = root;
    }
    if (scope) {
        std::vector<Placed> kept;
        for (size_t i = 0; i < order.size(); ++i)
            if (roots[i] == scope) kept.push_back(order[i]);
        order = std::move(kept);
    }
    auto middle = [](const Rect& r) { return r.y + r.height / 2; };
    // Sorting by middle first lets rows be cut in one pass; a single comparison with a row
    // tolerance would not be a consistent ordering.
    std::stable_sort(order.begin(), order.end(), [&](const Placed& a, const Placed& b) {
        return middle(a.rect) < middle(b.rect);
    });
    for (size_t start = 0; start < order.size();) {
        size_t end = start + 1;
        // A row is measured against its first member only. Heights of 40 at y 0, 10 and 45 have
        // middles 20, 30 and 65: the first two share a row ending at 40, the third starts a new
        // one.
        while (end < order.size() &&
               middle(order[end].rect) < order[start].rect.y + order[start].rect.height)
            ++end;
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(start),
                         order.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Placed& a, const Placed& b) { return a.rect.x < b.rect.x; });
        start = end;
    }
    return order;
}

}  // namespace

void EventSystem::navigateInReadingOrder(bool backwards) {
    if (!sendNavigationEvents) return;
    focusShown_ = true;
    forgetHiddenSelection();
    std::vector<Placed> order = readingOrder(selected_.get());
    if (order.empty()) return;
    auto at = std::find_if(order.begin(), order.end(), [this](const Placed& p) {
        return &p.selectable->gameObject() == selected_.get();
    });
    size_t next;
    // Also reached when the selected object is not among the candidates, for example because it
    // takes no focus.
    if (at == order.end())
        next = backwards ? order.size() - 1 : 0;
    else {
        size_t here = static_cast<size_t>(at - order.begin());
        // Adding the size before subtracting keeps the unsigned index from going below zero: with
        // three entries, back from 0 gives (0 + 3 - 1) % 3 = 2.
        next = backwards ? (here + order.size() - 1) % order.size() : (here + 1) % order.size();
    }
    order[next].selectable->select();
    revealSelected();
}

void EventSystem::revealSelected() {
    GameObject* selected = selected_.get();
    if (!selected) return;
    // A keyboard or pad move brings the new focus into view in the lists around it.
    layoutCanvases(Screen::width(), Screen::height());
    // Works from the inner scroll view outwards and lays out again after each, because scrolling
    // an inner view moves the rectangle that the outer one must bring into view.
    for (Transform* at = selected->transform().parent(); at; at = at->parent())
        if (auto* scroll = at->gameObject().getComponent<ScrollRect>()) {
            scroll->reveal(*selected);
            layoutCanvases(Screen::width(), Screen::height());
        }
}

void EventSystem::navigate(MoveDirection direction) {
    if (!sendNavigationEvents) return;
    focusShown_ = true;
    forgetHiddenSelection();
    if (!selected_) {
        // Nothing to move from: the first object, else the first in reading order.
        if (firstSelectedGameObject && firstSelectedGameObject->activeInHierarchy())
            resetSelection();
        else
            navigateInReadingOrder();
        return;
    }
    // The handler may change the selection, so the reveal below reads it afresh.
    if (GameObject* target = handlerObject<MoveHandler>(selected_.get()))
        handlerOn<MoveHandler>(*target)->onMove(direction);
    revealSelected();
}

}  // namespace engine::ui
