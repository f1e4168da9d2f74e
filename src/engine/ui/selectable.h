#pragma once

#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Selectable;

// How a selectable passes the focus on: not at all, to the nearest one in the direction, or
// along links set by hand.
struct Navigation {
    enum class Mode { None, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
};

// A widget that can take the focus and be pressed.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public MoveHandler {
  public:
    Navigation navigation;
    // The graphic tinted by the state (none: nothing is tinted). A tint multiplies the graphic's
    // colour and may pass 1 to lighten it (the result is clamped when drawn): hovered or
    // focused lightens a dark button, pressed darkens it.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color highlightedColor{1.3f, 1.3f, 1.3f, 1};
    Color pressedColor{0.7f, 0.7f, 0.7f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // A control that cannot be used now but says why keeps taking the focus (keys, pad,
    // pointer) while it is not interactable, so that the player can learn the reason; it is
    // drawn disabled all the same, and a press on it is told to `onPressedWhileDisabled`.
    bool explainsWhenDisabled = false;
    // The keys' and the pad's focus is drawn as a frame round the control; off for a control
    // that shows its focus itself.
    bool showsFocusFrame = true;
    // Called whenever the pointer comes over it or leaves it, or it gains or loses the focus.
    UIEvent<> onAttentionChanged;

    bool interactable() const { return interactable_; }
    void setInteractable(bool value);
    // Interactable itself and in every canvas group above it, and active and enabled.
    bool isInteractable() const;
    // The keys and the pad may move the focus to it: interactable, or disabled but explaining
    // itself (and then in usable canvas groups, active and enabled).
    bool takesFocus() const;
    bool isSelected() const { return selected_; }
    bool isHighlighted() const { return hovered_; }
    bool isPressed() const { return pressed_; }

    // Makes this the event system's selected object.
    void select();
    // The selectable the focus moves to in that direction, or none.
    Selectable* findSelectable(MoveDirection direction) const;

    void onPointerEnter(PointerEventData& data) override;
    void onPointerExit(PointerEventData& data) override;
    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onSelect() override;
    void onDeselect() override;
    void onMove(MoveDirection direction) override;

    void onEnable() override;
    void onDisable() override;

  protected:
    void refreshTint();

  private:
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    bool selected_ = false;
};

// Calls its listeners when clicked with the left button, when submitted, or from code.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
  public:
    UIEvent<> onClick;

    // Told of a press while the button explains why it is disabled.
    UIEvent<> onPressedWhileDisabled;

    // What a click does: the listeners run when the button is interactable; a disabled button
    // that explains itself tells `onPressedWhileDisabled` instead.
    void press();
    void onPointerClick(PointerEventData& data) override;
    void onSubmit() override;
};

}  // namespace engine::ui
