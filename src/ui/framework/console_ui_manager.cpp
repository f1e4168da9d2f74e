/*
 * Keeps a stack of gamepad owners and decides, from its top entry and the tutorial lock, whether a
 * pad may act. Activating a new target runs the old top's OnDeactive before the push; deactivating
 * pops first, runs the callback and then wakes the entry below. Callbacks may call back into the
 * manager, so they run from copies or moved-out entries, and the stack is read afresh afterwards.
 * The input listeners are registered on enable and again after each scene load.
 */
#include "ui/framework/console_ui_manager.h"

#include <algorithm>
#include <utility>

#include "base/events/event_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/framework/console_pad.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using core::GameMode_EventManager;
using core::GM;

namespace {

// Runs a copy, so an action that changes the stack cannot pull its own function away.
void run(const std::function<void()>& action) {
    if (!action) return;
    std::function<void()> call = action;
    call();
}

}  // namespace

GameMode_GUIManager* currentScreenManager() {
    core::GameMode_Base* mode = GM::Get();
    return mode ? mode->GUIManager() : nullptr;
}

ConsoleUIManager* ConsoleUIManager::Instance() {
    // Checked first, so that a late call during teardown cannot create a fresh persistent object.
    if (_shuttingDown) {
        engine::Log::warning("ConsoleUIManager is already destroyed. Returning null");
        return _instance.get();
    }
    // The mutex is not recursive: code that runs from here, such as a hook of the new component,
    // must not call Instance() again.
    std::lock_guard<std::mutex> lock(_lockObject);
    if (!_instance) {
        _instance = engine::Runtime::get().findObjectOfType<ConsoleUIManager>();
        if (!_instance) {
            engine::GameObject* object = engine::GameObject::create("ConsoleUIManager");
            _instance = object->addComponent<ConsoleUIManager>();
            engine::dontDestroyOnLoad(object);
        }
    }
    return _instance.get();
}

ConsoleUIManager* ConsoleUIManager::existing() {
    return _instance.get();
}

// Clears dead entries only down to the first live one, without running their OnDeactive. A dead
// entry deeper down stays, and is counted, until it reaches the top.
void ConsoleUIManager::dropDeadEntries() {
    while (!_actives.empty() && !_actives.back().alive())
        _actives.pop_back();
}

// One push can see many of these calls: device changes, the mouse giving way and the removal of an
// entry above all lead here. An OnActive must therefore bear being repeated.
void ConsoleUIManager::runTopOnActive() {
    if (!_actives.empty()) run(_actives.back().OnActive);
}

void ConsoleUIManager::ActivateConsoleUI(engine::GameObject* target, Action onActive,
                                         Action onDeactive) {
    if (!target) {
        engine::Log::error("No target is assigned");
        return;
    }
    // With A on top, activating B runs A's OnDeactive, pushes B and runs B's OnActive. Activating
    // B once more pushes nothing: the callbacks stored first stay, the new ones are discarded and
    // the stored OnActive runs again.
    dropDeadEntries();
    if (!_actives.empty() && _actives.back().Target.get() != target)
        run(_actives.back().OnDeactive);
    // The old top's action may have popped it: look at the stack again.
    if (_actives.empty() || _actives.back().Target.get() != target)
        _actives.push_back(ConsoleUI{target, std::move(onActive), std::move(onDeactive)});
    runTopOnActive();
}

// Only the top entry can be popped. For a null target, or one deeper in the stack, nothing is
// removed, yet the live top still gets its OnActive again.
void ConsoleUIManager::DeactivateConsoleUI(engine::GameObject* target) {
    dropDeadEntries();
    if (!_actives.empty() && target && _actives.back().Target.get() == target) {
        // Taken off before its callback runs, so a callback that activates or deactivates
        // something sees the stack without it.
        ConsoleUI popped = std::move(_actives.back());
        _actives.pop_back();
        run(popped.OnDeactive);
    }
    dropDeadEntries();
    runTopOnActive();
}

bool ConsoleUIManager::IsCurrentConsoleUI(const engine::GameObject* target) const {
    if (_actives.empty() || !target) return false;
    const engine::GameObject* top = _actives.back().Target.get();
    return top && top == target;
}

engine::GameObject* ConsoleUIManager::GetCurrentConsoleUI() const {
    return _actives.empty() ? nullptr : _actives.back().Target.get();
}

void ConsoleUIManager::ResetConsoleUI() {
    if (!IsActiveTutorial()) {
        // Goes from the top down and runs OnDeactive for live entries, but no OnActive for those
        // uncovered on the way. The stack is checked anew in each round because a callback may
        // change it.
        while (!_actives.empty()) {
            dropDeadEntries();
            if (_actives.empty()) break;
            ConsoleUI popped = std::move(_actives.back());
            _actives.pop_back();
            run(popped.OnDeactive);
        }
    }
    if (GameMode_GUIManager* screens = currentScreenManager()) screens->ClearFocus();
}

bool ConsoleUIManager::IsAvailable(const ConsolePad* pad) const {
    if (!pad) return false;
    // The lock comes before the device check, so it holds back ordinary pads even when no gamepad
    // is in control.
    if (IsActiveTutorial()) return pad->IsHighPriority();
    if (!input::InputEventManager::IsGamePadControlled() || _actives.empty()) return true;
    engine::GameObject* top = _actives.back().Target.get();
    if (!top) return true;
    std::vector<ConsolePad*> pads = top->getComponentsInChildren<ConsolePad>();
    if (std::find(pads.begin(), pads.end(), pad) != pads.end()) return true;
    return pad->IsHighPriority();
}

// With nothing remembered, each call deepens the lock by one. Two calls give depth 2,
// DeactivateTutorial then sets 0 and remembers 1, and the next call here returns to depth 1 and
// forgets the remembered value.
void ConsoleUIManager::ActivateTutorial() {
    if (internTutorialSteps >= 1) {
        _isActiveTutorial = internTutorialSteps;
        internTutorialSteps = 0;
    } else {
        ++_isActiveTutorial;
    }
}

// Lifts the whole lock in one call, whatever its depth; from depth 1 or 0 nothing is left to
// remember.
void ConsoleUIManager::DeactivateTutorial() {
    internTutorialSteps = std::max(0, _isActiveTutorial - 1);
    _isActiveTutorial = 0;
}

void ConsoleUIManager::OnInputDeviceChanged(input::InputDeviceChangedEvent&) {
    dropDeadEntries();
    runTopOnActive();
}

void ConsoleUIManager::OnMouseDetected(bool usingMouse) {
    // Only the change from mouse to no mouse counts. The flag is updated last so that this test
    // still sees the previous state.
    if (_isUsingMouse && !usingMouse && !_actives.empty()) {
        dropDeadEntries();
        runTopOnActive();
    }
    _isUsingMouse = usingMouse;
}

void ConsoleUIManager::AddListeners() {
    if (_isListeningDevice) return;
    _isListeningDevice = true;
    input::InputEventManager::OnMouseDetected.add(
        input::InputCallback<bool>::of(this, &ConsoleUIManager::OnMouseDetected));
    if (!GameMode_EventManager::HasListener<input::InputDeviceChangedEvent>(
            this, &ConsoleUIManager::OnInputDeviceChanged))
        GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
            this, &ConsoleUIManager::OnInputDeviceChanged);
}

void ConsoleUIManager::RemoveListeners() {
    if (!_isListeningDevice) return;
    _isListeningDevice = false;
    input::InputEventManager::OnMouseDetected.remove(
        input::InputCallback<bool>::of(this, &ConsoleUIManager::OnMouseDetected));
    // After a scene change the flag is still set while the new bus holds no registration, so the
    // bus itself is asked before removing.
    if (GameMode_EventManager::HasListener<input::InputDeviceChangedEvent>(
            this, &ConsoleUIManager::OnInputDeviceChanged))
        GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
            this, &ConsoleUIManager::OnInputDeviceChanged);
}

void ConsoleUIManager::OnSceneLoaded() {
    // Ends a wait still running from an earlier load, so that two quick scene loads leave one
    // routine.
    if (_coroutineDeviceChanged) stopRoutine(_coroutineDeviceChanged);
    _coroutineDeviceChanged = 0;
    _coroutineDeviceChanged = startRoutine(ReattachingListeners());
}

// Each scene brings its own bus and the old one took the registrations with it: wait for the
// new bus and register again.
engine::Routine ConsoleUIManager::ReattachingListeners() {
    while (true) {
        co_await engine::seconds(0.1);
        if (GameMode_EventManager::IsInitialized()) {
            // Removing first clears the flag left from the old scene; with it set, AddListeners
            // would return at once.
            RemoveListeners();
            AddListeners();
            _coroutineDeviceChanged = 0;
            co_return;
        }
    }
}

void ConsoleUIManager::onEnable() {
    AddListeners();
    sceneLoadedListener_ = engine::Runtime::get().addSceneLoadedListener(
        [self = engine::Ref<ConsoleUIManager>(this)](engine::Scene&, engine::LoadSceneMode) {
            if (self) self->OnSceneLoaded();
        });
}

void ConsoleUIManager::onDisable() {
    if (sceneLoadedListener_)
        engine::Runtime::get().removeSceneLoadedListener(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
    // The engine has stopped the component's routines.
    _coroutineDeviceChanged = 0;
    RemoveListeners();
}

void ConsoleUIManager::onDestroy() {
    // Destroying a second manager while the stored one lives does not count as shutdown.
    if (!_instance || _instance.get() == this) _shuttingDown = true;
}

void ConsoleUIManager::onApplicationQuit() {
    _shuttingDown = true;
}

void ConsoleUIManager::resetForTesting() {
    _instance.reset();
    _shuttingDown = false;
}

}  // namespace ui
