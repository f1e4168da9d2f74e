#include "engine/ui/selectable.h"

#include <cmath>
#include <limits>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Selectable::setInteractable(bool value) {
    interactable_ = value;
    if (!value) {
        pressed_ = false;
        if (auto* system = EventSystem::current();
            !explainsWhenDisabled && system && system->currentSelectedGameObject() == &gameObject())
            system->setSelectedGameObject(nullptr);
    }
    refreshTint();
}

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && groupStateOf(gameObject()).interactable;
}

bool Selectable::takesFocus() const {
    return (interactable_ || explainsWhenDisabled) && isActiveAndEnabled() &&
           groupStateOf(gameObject()).interactable;
}

void Selectable::select() {
    if (auto* system = EventSystem::current()) system->setSelectedGameObject(&gameObject());
}

Selectable* Selectable::findSelectable(MoveDirection direction) const {
    if (navigation.mode == Navigation::Mode::None) return nullptr;
    if (navigation.mode == Navigation::Mode::Explicit) {
        const Ref<Selectable>* link = nullptr;
        switch (direction) {
            case MoveDirection::Up:
                link = &navigation.selectOnUp;
                break;
            case MoveDirection::Down:
                link = &navigation.selectOnDown;
                break;
            case MoveDirection::Left:
                link = &navigation.selectOnLeft;
                break;
            case MoveDirection::Right:
                link = &navigation.selectOnRight;
                break;
        }
        return link->get();
    }
    // The nearest interactable selectable of the same root canvas (a screen does not pass the
    // focus to one under it) whose centre lies in that direction. The sideways gap counts from
    // the other's edges, so a wide row straight below is next even when its centre lies aside,
    // and it weighs twice the distance ahead: a list is entered at its nearest row. One that
    // lies more aside than ahead is taken only when nothing lies within that cone, and one
    // that lies four times more aside than ahead never (a neighbour a pixel lower is not
    // "below").
    auto rootOf = [](const GameObject& object) {
        Canvas* canvas = object.getComponentInParent<Canvas>();
        return canvas ? canvas->rootCanvas() : nullptr;
    };
    const Canvas* root = rootOf(gameObject());
    Rect own = worldRectOf(gameObject());
    Vec2 from{own.x + own.width / 2, own.y + own.height / 2};
    Vec2 dir = direction == MoveDirection::Up     ? Vec2{0, -1}
               : direction == MoveDirection::Down ? Vec2{0, 1}
               : direction == MoveDirection::Left ? Vec2{-1, 0}
                                                  : Vec2{1, 0};
    Selectable* best = nullptr;
    bool bestInCone = false;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* other : Runtime::get().findObjectsOfType<Selectable>()) {
        if (other == this || !other->takesFocus() || rootOf(other->gameObject()) != root) continue;
        Rect r = worldRectOf(other->gameObject());
        Vec2 offset = Vec2{r.x + r.width / 2, r.y + r.height / 2} - from;
        float along = offset.x * dir.x + offset.y * dir.y;
        if (along <= 0) continue;
        const bool vertical = dir.x == 0;
        const float low = vertical ? r.x : r.y;
        const float high = low + (vertical ? r.width : r.height);
        const float at = vertical ? from.x : from.y;
        const float aside = at < low ? low - at : at > high ? at - high : 0.f;
        if (aside > 4 * along) continue;
        const float score = along + 2 * aside;
        const bool inCone = aside <= along;
        if ((inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
            bestScore = score;
            bestInCone = inCone;
            best = other;
        }
    }
    return best;
}

void Selectable::onPointerEnter(PointerEventData&) {
    hovered_ = true;
    refreshTint();
    onAttentionChanged.invoke();
}

void Selectable::onPointerExit(PointerEventData&) {
    hovered_ = false;
    refreshTint();
    onAttentionChanged.invoke();
}

void Selectable::onPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isInteractable()) return;
    pressed_ = true;
    refreshTint();
}

void Selectable::onPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    pressed_ = false;
    refreshTint();
}

void Selectable::onSelect() {
    selected_ = true;
    refreshTint();
    onAttentionChanged.invoke();
}

void Selectable::onDeselect() {
    selected_ = false;
    refreshTint();
    onAttentionChanged.invoke();
}

void Selectable::onMove(MoveDirection direction) {
    // A move steps over the controls that cannot be used, along their own links, and stops
    // where it started.
    const Selectable* from = this;
    for (int step = 0; step < 256; ++step) {
        Selectable* next = from->findSelectable(direction);
        if (!next || next == this) return;
        if (next->takesFocus()) {
            next->select();
            return;
        }
        from = next;
    }
}

void Selectable::onEnable() {
    refreshTint();
}

void Selectable::onDisable() {
    hovered_ = pressed_ = false;
}

void Selectable::refreshTint() {
    Graphic* graphic = targetGraphic.get();
    if (!graphic) return;
    if (!interactable_)
        graphic->stateTint = disabledColor;
    else if (pressed_)
        graphic->stateTint = pressedColor;
    else if (hovered_ || selected_)
        graphic->stateTint = highlightedColor;
    else
        graphic->stateTint = normalColor;
}

void Button::press() {
    if (isInteractable()) {
        onClick.invoke();
        return;
    }
    if (explainsWhenDisabled && takesFocus()) onPressedWhileDisabled.invoke();
}

void Button::onPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    press();
}

void Button::onSubmit() {
    press();
}

}  // namespace engine::ui
