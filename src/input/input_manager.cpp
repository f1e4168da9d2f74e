/*
 * Turns pointer, scroll, key and axis input into callbacks. Callers register colliders, keys or
 * axis handles, and update() polls the engine, sends world clicks through a camera raycast into
 * the matching click register, raises the mouse events and then runs key and axis bindings. Axis
 * bindings change through routines that wait a frame on the current instance, so adding one needs
 * awake() to have run. Clicks over the GUI do not reach the world, but the mouse events are still
 * raised for them.
 */
#include "input/input_manager.h"

#include <algorithm>

#include "assets/input_axis_handle.h"
#include "assets/ts_input.h"
#include "base/events/event_manager.h"
#include "base/view/outline_object.h"
#include "core/game_mode/game_mode_base.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_manager_ui_click_modifier.h"
#include "engine/input/input.h"
#include "engine/input/input_axes.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/world/camera.h"
#include "input/input_events.h"
#include "input/input_ports.h"

namespace input {

using core::GameMode_Base;
using core::GameMode_EventManager;
using core::GM;
using core::GMCEO;
using core::SoundManager;
using core::SoundManager_UIClickModifier;

using engine::Input;

// --- click registers ---

void InputManager::ClickRegister::prune() {
    // A reference tests false once its collider is gone, so lookups that prune first never meet a
    // dead entry.
    std::erase_if(entries_, [](const auto& e) { return !e.first; });
}

// Keeps one callback per collider: registering the same collider again replaces the callback
// instead of adding a second.
void InputManager::ClickRegister::set(engine::Collider* collider, OnClickDelegate callback) {
    if (!collider) return;
    prune();
    for (auto& [c, call] : entries_)
        if (c.get() == collider) {
            call = std::move(callback);
            return;
        }
    entries_.emplace_back(engine::Ref<engine::Collider>(collider), std::move(callback));
}

void InputManager::ClickRegister::erase(engine::Collider* collider) {
    if (!collider) return;
    prune();
    std::erase_if(entries_, [collider](const auto& e) { return e.first.get() == collider; });
}

// The result points into the register, so a later set, erase or prune can invalidate it; null
// means the collider has no entry.
const InputManager::OnClickDelegate* InputManager::ClickRegister::find(engine::Collider* collider) {
    prune();
    for (auto& [c, call] : entries_)
        if (c.get() == collider) return &call;
    return nullptr;
}

size_t InputManager::ClickRegister::size() {
    prune();
    return entries_.size();
}

// A snapshot of raw pointers that owns nothing; use it before any collider can be destroyed.
std::vector<engine::Collider*> InputManager::ClickRegister::colliders() {
    prune();
    std::vector<engine::Collider*> out;
    out.reserve(entries_.size());
    for (auto& entry : entries_)
        out.push_back(entry.first.get());
    return out;
}

// --- start-up and registers ---

void InputManager::Init() {
    // The game mode's start-up makes the dispatcher when there is none yet.
    InputEventManager::Instance();
    InputEventManager::SetControlFirstTime();
    InputEventManager::ConfigureInputFirstExecution();
}

// The mouse and scroll events keep their listeners here. An axis registration still waiting for
// its frame is not cancelled and lands after the clean.
void InputManager::CleanRegisters() {
    gameObjectClicks = ClickRegister();
    gameObjectClicksUp = ClickRegister();
    gameObjectClicksUpPad = ClickRegister();
    keyBindings.clear();
    inputBindings.clear();
}

bool InputManager::IsMouseOverGUI() {
    return IsGUIAt(pointerPosition());
}

// With no current event system nothing counts as GUI, so the click goes on to the world.
bool InputManager::IsGUIAt(engine::Vec3 screenPosition) {
    if (!engine::ui::EventSystem::current()) return false;
    return engine::ui::raycastAt({screenPosition.x, screenPosition.y}) != nullptr;
}

// True means the release was passed on to the world raycast, not that a registered collider was
// hit.
bool InputManager::ClickUpAt(engine::Vec3 screenPosition) {
    InputManager* manager = instance();
    if (!manager || IsGUIAt(screenPosition)) return false;
    manager->RaycastScreenPosition(gameObjectClicksUp, screenPosition);
    return true;
}

engine::Vec3 InputManager::pointerPosition() {
    engine::ui::Vec2 p = Input::mousePosition();
    return {p.x, p.y, 0};
}

void InputManager::RegisterGameObjectClick(engine::Collider* col, OnClickDelegate callback) {
    gameObjectClicks.set(col, std::move(callback));
}
void InputManager::UnRegisterGameObjectClick(engine::Collider* col) {
    gameObjectClicks.erase(col);
}
void InputManager::RegisterGameObjectClickUp(engine::Collider* col, OnClickDelegate callback) {
    gameObjectClicksUp.set(col, std::move(callback));
}
void InputManager::UnRegisterGameObjectClickUp(engine::Collider* col) {
    gameObjectClicksUp.erase(col);
}
void InputManager::RegisterGameObjectClickUpPad(engine::Collider* col, OnClickDelegate callback) {
    gameObjectClicksUpPad.set(col, std::move(callback));
}
void InputManager::UnRegisterGameObjectClickUpPad(engine::Collider* col) {
    gameObjectClicksUpPad.erase(col);
}

// Duplicates are kept: a callback registered twice for a key runs twice and needs two removals.
void InputManager::RegisterKeyDown(engine::KeyCode key, InputKeyDelegate callback) {
    keyBindings[key].push_back(std::move(callback));
}

// Removes the first equal callback only, and drops the key once its list is empty.
void InputManager::UnRegisterKeyDown(engine::KeyCode key, const InputKeyDelegate& callback) {
    auto it = keyBindings.find(key);
    if (it == keyBindings.end()) return;
    auto& list = it->second;
    if (auto found = std::find(list.begin(), list.end(), callback); found != list.end())
        list.erase(found);
    if (list.empty()) keyBindings.erase(it);
}

// The binding stores the address of the handle, so the handle must outlive it. Without an instance
// the registration is dropped.
void InputManager::RegisterInputDown(const assets::InputAxisHandle& key,
                                     InputButtonDelegate callback) {
    if (InputManager* manager = instance())
        manager->startRoutine(manager->DelayedRegisterInputDown(&key, std::move(callback)));
}

// Waits a frame like the registration does, because an immediate removal would miss a binding that
// has not been added yet. With no active instance to run the routine, it removes at once.
void InputManager::UnRegisterInputDown(const assets::InputAxisHandle& key,
                                       InputButtonDelegate callback) {
    InputManager* manager = instance();
    if (manager && manager->gameObject().activeInHierarchy())
        manager->startRoutine(manager->DelayedUnRegisterInputDown(&key, std::move(callback)));
    else
        UnRegisterInputDownThisFrame(key, callback);
}

void InputManager::UnRegisterInputDownThisFrame(const assets::InputAxisHandle& key,
                                                const InputButtonDelegate& callback) {
    // Handles match by address: an equal copy of the registered handle finds nothing.
    auto it = inputBindings.find(&key);
    if (it == inputBindings.end()) return;
    auto& list = it->second;
    if (auto found = std::find(list.begin(), list.end(), callback); found != list.end())
        list.erase(found);
    if (list.empty()) inputBindings.erase(it);
}

// The callback is taken by value so that the suspended routine owns it; a reference could dangle
// by the time the next frame resumes it.
engine::Routine InputManager::DelayedRegisterInputDown(const assets::InputAxisHandle* key,
                                                       InputButtonDelegate callback) {
    co_await engine::nextFrame();
    inputBindings[key].push_back(std::move(callback));
}

engine::Routine InputManager::DelayedUnRegisterInputDown(const assets::InputAxisHandle* key,
                                                         InputButtonDelegate callback) {
    co_await engine::nextFrame();
    UnRegisterInputDownThisFrame(*key, callback);
}

// --- the object ---

void InputManager::awake() {
    s_instance = engine::Ref<InputManager>(this);
}

void InputManager::onDestroy() {
    // Another instance may have taken over in its awake(), and destroying this one must not clear
    // that.
    if (s_instance.get() == this) s_instance.reset();
}

void InputManager::update() {
    const engine::Vec3 pointer = pointerPosition();

    // At most one branch runs per frame. A press on the world wins over a release, and the accept
    // input raises its event only when neither reached the world.
    if (Input::getMouseButtonDown(0) && !IsMouseOverGUI())
        RaycastScreenPosition(gameObjectClicks, pointer);
    else if (Input::getMouseButtonUp(0) && !IsMouseOverGUI())
        RaycastScreenPosition(gameObjectClicksUp, pointer);
    else if (assets::TSInput::Gui_Aceptar.Down())
        GameMode_EventManager::TriggerEvent(SubmitClickedEvent());

    for (int b = 0; b < mouseButtonsNumber; ++b) {
        if (Input::getMouseButton(b)) OnMouseEvent.raise(b, pointer);
        if (Input::getMouseButtonDown(b)) {
            OnMouseDownEvent.raise(b, pointer);
            if (b == 0) PlaySoundOnClick({pointer.x, pointer.y});
        }
        if (Input::getMouseButtonUp(b)) OnMouseUpEvent.raise(b, pointer);
    }
    // Stored after the mouse events, so their listeners still see the previous frame's position
    // here.
    _lastMousePosition = pointer;

    if (float scroll = engine::InputAxes::value(kScrollAxis); scroll != 0)
        OnScrollWheelEvent.raise(scroll);

    // Walk copies: a callback may change the bindings.
    if (!keyBindings.empty()) {
        // The copy also means that a callback removed by an earlier one in this pass still runs,
        // and one added now waits for the next frame.
        auto keys = keyBindings;
        for (auto& [key, list] : keys)
            if (!list.empty() && Input::getKey(key))
                for (const auto& callback : list)
                    if (callback) callback(key);
    }
    if (!inputBindings.empty()) {
        // Copied after the key callbacks, so axis bindings they removed directly are already gone.
        auto axes = inputBindings;
        for (auto& [axis, list] : axes)
            if (!list.empty() && axis->Down())
                for (const auto& callback : list)
                    if (callback) callback();
    }
}

void InputManager::RaycastScreenPosition(ClickRegister& clicks, engine::Vec3 screenPosition) {
    if (!GM::Get()) return;
    engine::Camera* camera = base::port<input::InputCameraPort>().ActiveCamera();
    if (!camera) return;
    engine::Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y});
    auto hit = engine::Physics::Raycast(ray, kClickDistance, gamePropsLayerMask);
    if (!hit) return;
    // Only the collider the raycast returned is looked up; when it has no entry the click ends
    // here and nothing behind it is tried.
    const OnClickDelegate* callback = clicks.find(hit->collider);
    if (!callback) return;
    engine::GameObject& object = hit->collider->gameObject();
    // An outlined object whose camera is locked takes the click only while GMCEO exists and the
    // player is waiting outside; other objects skip this test.
    if (object.getComponent<view::OutlineObject>() &&
        base::port<input::InputWorldPort>().CameraLocked(object)) {
        if (!GMCEO::Get() || !base::port<input::InputPlayerPort>().PlayerWaitingOutside()) return;
    }
    // The callback may change the register: call a copy.
    OnClickDelegate call = *callback;
    if (call) call(hit->collider, hit->point, screenPosition);
}

void InputManager::PlaySoundOnClick(engine::ui::Vec2 clickPos) {
    GameMode_Base* mode = GM::Get();
    if (!mode || !mode->GameLoaded() || !base::port<input::InputCameraPort>().GUICameraActive())
        return;
    engine::ui::EventSystem* events = nullptr;
    // Uses existing() so that a click sound never spawns the dispatcher.
    if (InputEventManager* dispatcher = InputEventManager::existing())
        events = dispatcher->EventSystem();
    if (!events) events = engine::ui::EventSystem::current();
    if (!events) return;
    // The first hit with a Selectable decides. For hits of a label, a button and a second button,
    // the label is skipped, the first button is handled and the second is never reached.
    for (engine::GameObject* object : engine::ui::raycastAllAt(clickPos)) {
        auto* control = object->getComponent<engine::ui::Selectable>();
        if (!control) continue;
        // A modifier's clip plays even when the control is not interactable; without a modifier
        // such a control stays silent.
        if (auto* modifier = object->getComponent<SoundManager_UIClickModifier>())
            SoundManager::Instance()->PlayGuiButton(engine::AudioClip::load(modifier->specialClip));
        else if (control->interactable())
            SoundManager::Instance()->PlayGuiButton(engine::AudioClip::load(kGuiClickSound));
        // Stops even when nothing played, so a disabled control does not let one beneath it sound.
        return;
    }
}

void InputManager::resetForTesting() {
    CleanRegisters();
    OnMouseEvent.clear();
    OnMouseDownEvent.clear();
    OnMouseUpEvent.clear();
    OnScrollWheelEvent.clear();
    _lastMousePosition = {};
    aimedPoint.reset();
    s_instance.reset();
}

}  // namespace input
