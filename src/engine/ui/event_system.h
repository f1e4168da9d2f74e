#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

// Sends pointer, focus, submit, cancel and navigation events to the widgets. Pointer input is
// handed in by code (pixels, origin top-left); the widget under the pointer is found through
// the canvases as the last layout placed them.
class EventSystem : public Component {
  public:
    // The event system enabled last, or none.
    static EventSystem* current();

    // The object selected when the event system starts and after `resetSelection`.
    Ref<GameObject> firstSelectedGameObject;
    // Pixels the pointer moves with a button down before a drag begins.
    float dragThreshold = 10;
    bool sendNavigationEvents = true;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old object and selects the new one (none clears the selection).
    void setSelectedGameObject(GameObject* object);
    void resetSelection() { setSelectedGameObject(firstSelectedGameObject.get()); }
    bool alreadySelecting() const { return selecting_; }
    // The focus is drawn (a frame round the selected control) once the keys or a pad move it,
    // until the pointer presses again.
    bool focusShown() const { return focusShown_; }
    void setFocusShown(bool shown) { focusShown_ = shown; }

    void pointerMove(Vec2 position);
    void pointerDown(Vec2 position, PointerButton button = PointerButton::Left);
    void pointerUp(Vec2 position, PointerButton button = PointerButton::Left);
    // Move, press and release at one place.
    void click(Vec2 position, PointerButton button = PointerButton::Left);
    void scroll(Vec2 position, Vec2 delta);
    // A press and a release at the centre of the object's rectangle.
    void clickObject(GameObject& object, PointerButton button = PointerButton::Left);
    GameObject* hovered() const { return hovered_.empty() ? nullptr : hovered_.front().get(); }
    bool dragging() const { return data_.dragging; }

    // A cancel that nothing selected takes: none is selected, or its handler has nothing to undo.
    UIEvent<> onUnhandledCancel;

    // To the selected object: submit (a button clicks), cancel, a move along the focus links
    // (with none selected, to the first selected object, else the first in reading order).
    void submit();
    void cancel();
    void navigate(MoveDirection direction);
    // The focus to the next (or previous) selectable that takes it in reading order, wrapping:
    // rows from the top, each from the left, among those of the selected object's root canvas
    // (none selected: of the topmost canvas that has any). With none selected, the first (or
    // last).
    void navigateInReadingOrder(bool backwards = false);
    // Scrolls the scroll views holding the selected object until it shows.
    void revealSelected();
    // Typed text or an editing key to the selected object; true when it used it.
    bool textEdit(const TextEdit& edit);

    void onEnable() override;
    void onDisable() override;
    void start() override;

    static void resetForTesting();

  private:
    void forgetHiddenSelection();
    void updateHover(GameObject* hit);

    Ref<GameObject> selected_;
    bool selecting_ = false;
    std::vector<Ref<GameObject>> hovered_;  // from the hit object upwards
    PointerEventData data_;
    Ref<GameObject> press_, click_, drag_;
    bool pressed_ = false;
    bool focusShown_ = false;
};

}  // namespace engine::ui
