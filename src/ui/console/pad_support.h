#pragma once

// Small helpers the pads share: the input event behind a shortcut, the usability tests of screen
// controls, and end-of-frame calls.

#include <functional>
#include <memory>
#include <utility>

#include "input/input_callback.h"
#include "input/pad_buttons.h"

namespace engine {
class Component;
class GameObject;
namespace ui {
class Button;
class Selectable;
}  // namespace ui
}  // namespace engine

namespace console_pad {

// The static input event a pad subscribes to for a shortcut; none outside the table.
input::StaticEvent<>* shortcutEvent(input::ButtonsShortcuts shortcut);

// Active and enabled in the scene hierarchy and interactable by its own flag.
bool isUsable(const engine::ui::Selectable* control);
// Active and enabled in the scene hierarchy.
bool isActiveAndEnabled(const engine::ui::Selectable* control);

// Raises a button's click event: its click handlers run as on a pointer click.
void raiseClick(engine::ui::Button& button);

// Puts `below` under `above` in a column the pad walks explicitly: up from `below` reaches
// `above`, down from `above` reaches `below`; the first of the column has nothing above.
void chainBelow(engine::ui::Selectable* above, engine::ui::Selectable& below);

// Runs the action at the end of the current frame, as a routine of the component; nothing
// while the component is disabled or its object inactive.
void atEndOfFrame(engine::Component& owner, std::function<void()> action);

// A handler added to a single-callback slot after what the slot held before; removing it puts
// the earlier callback back when nothing was added on top meanwhile, and otherwise only
// silences the handler.
template <class... Args>
class ChainedCallback {
  public:
    using Slot = std::function<void(Args...)>;

    void add(Slot& slot, Slot handler) {
        if (active_) return;
        active_ = std::make_shared<bool>(true);
        slot = Link{slot, std::move(handler), active_};
    }
    void remove(Slot& slot) {
        if (!active_) return;
        *active_ = false;
        if (const Link* link = slot.template target<Link>(); link && link->active == active_)
            slot = link->previous;
        active_.reset();
    }
    bool added() const { return static_cast<bool>(active_); }

  private:
    struct Link {
        Slot previous;
        Slot handler;
        std::shared_ptr<bool> active;
        void operator()(Args... args) const {
            // Copies: a handler may replace the slot, and this link with it.
            Slot before = previous;
            Slot own = handler;
            std::shared_ptr<bool> on = active;
            if (before) before(args...);
            if (*on) own(args...);
        }
    };
    std::shared_ptr<bool> active_;
};

// Whether the object holds the interface focus (false without a screen manager).
bool holdsFocus(const engine::GameObject* object);

}  // namespace console_pad
