#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/input/input_types.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

enum class PointerButton { Left, Right, Middle };
enum class MoveDirection { Left, Up, Right, Down };

// What a pointer event tells its handler.
struct PointerEventData {
    Vec2 position;       // pixels
    Vec2 pressPosition;  // pixels, where the button went down
    Vec2 delta;          // pixels moved since the last event
    PointerButton button = PointerButton::Left;
    GameObject* pointerEnter = nullptr;  // the object under the pointer
    GameObject* pointerPress = nullptr;  // the handler that took the press
    GameObject* pointerDrag = nullptr;   // the handler being dragged
    bool dragging = false;
    int clickCount = 0;
};

// Components take the events they implement; the event system sends each to the first object,
// from the one hit upwards, that has a handler for it.
class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& data) = 0;
};
class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& data) = 0;
};
class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& data) = 0;
};
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& data) = 0;
};
class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& data) = 0;
};
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData& data) = 0;
};
class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& data) = 0;
};
class DropHandler {
  public:
    virtual ~DropHandler() = default;
    virtual void onDrop(PointerEventData& data) = 0;
};
class ScrollHandler {
  public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(PointerEventData& data, Vec2 scrollDelta) = 0;
};
class SelectHandler {
  public:
    virtual ~SelectHandler() = default;
    virtual void onSelect() = 0;
};
class DeselectHandler {
  public:
    virtual ~DeselectHandler() = default;
    virtual void onDeselect() = 0;
};
class SubmitHandler {
  public:
    virtual ~SubmitHandler() = default;
    virtual void onSubmit() = 0;
};
class CancelHandler {
  public:
    virtual ~CancelHandler() = default;
    virtual void onCancel() = 0;
    // Whether a cancel now has something to undo; when not, it goes on to the event system's
    // unhandled cancel (closing the screen).
    virtual bool takesCancel() const { return true; }
};
class MoveHandler {
  public:
    virtual ~MoveHandler() = default;
    virtual void onMove(MoveDirection direction) = 0;
};
// Typed text and editing keys for the selected object; true when it used the edit.
class TextInputHandler {
  public:
    virtual ~TextInputHandler() = default;
    virtual bool onTextEdit(const TextEdit& edit) = 0;
};

// The first enabled component of the object that implements the handler, or none.
template <class Handler>
Handler* handlerOn(const GameObject& object) {
    for (const auto& c : object.components())
        if (auto* h = dynamic_cast<Handler*>(c.get());
            h && c->enabled() && !componentDestroyed(c.get()))
            return h;
    return nullptr;
}

// Calls `call` on every enabled component of the object that implements the handler, in
// component order; components added or destroyed meanwhile are left out.
template <class Handler, class Call>
void forEachHandlerOn(const GameObject& object, Call&& call) {
    std::vector<Component*> present;
    for (const auto& c : object.components())
        present.push_back(c.get());
    for (Component* c : present) {
        if (componentDestroyed(c) || !c->enabled()) continue;
        if (auto* h = dynamic_cast<Handler*>(c)) call(*h);
    }
}

// The object, from `object` upwards, that handles the event; none when no object does.
template <class Handler>
GameObject* handlerObject(GameObject* object) {
    for (GameObject* o = object; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (handlerOn<Handler>(*o)) return o;
    return nullptr;
}

}  // namespace engine::ui
