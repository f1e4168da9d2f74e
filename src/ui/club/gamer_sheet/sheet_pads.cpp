/*
 * Moves the UI focus through the game mode's screen manager when there is one, and through the
 * engine's event system otherwise. The deferred variants start a routine on their owner and end in
 * the immediate ones, so they make the same choice when they run.
 */
#include "ui/club/gamer_sheet/sheet_pads.h"

#include "base/util/utils.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/core/object.h"
#include "engine/ui/event_system.h"
#include "input/input_event_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui::sheet_pads {

namespace {

// The screen manager when a game mode has one (a panel built alone has none).
GameMode_GUIManager* screens() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->GUIManager() : nullptr;
}

}  // namespace

bool gamepad() {
    return input::InputEventManager::IsGamePadControlled();
}

void focus(engine::GameObject* target) {
    // A null target leaves the present focus alone; removing it takes clearFocus.
    if (!target) return;
    if (GameMode_GUIManager* manager = screens())
        manager->SetFocus(target);
    else if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->setSelectedGameObject(target);
}

void clearFocus() {
    if (GameMode_GUIManager* manager = screens())
        manager->ClearFocus();
    else if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->setSelectedGameObject(nullptr);
}

void focusLater(engine::Component& owner, engine::GameObject* target) {
    // An inactive owner starts no routine, so the target is focused at once.
    if (!owner.gameObject().activeInHierarchy()) {
        focus(target);
        return;
    }
    // The routine holds a Ref and tests it again, because the target may be gone or hidden by the
    // time it runs.
    engine::Ref<engine::GameObject> later(target);
    owner.startRoutine(core::Utils::DelayedFunction(
        [later] {
            if (later && later->activeInHierarchy()) focus(later.get());
        },
        0));
}

void clearFocusLater(engine::Component& owner) {
    // Unlike focusLater, an inactive owner means that nothing happens at all.
    if (!owner.gameObject().activeInHierarchy()) return;
    owner.startRoutine(core::Utils::DelayedFunction([] { clearFocus(); }, 0));
}

}  // namespace ui::sheet_pads
