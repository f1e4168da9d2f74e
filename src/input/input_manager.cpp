#include "input/input_manager.h"

#include <algorithm>

void InputEventManager::AddOnStart(const void* owner, Handler handler) {
    RemoveOnStart(owner);
    s_onStart.push_back({owner, std::move(handler)});
}

void InputEventManager::RemoveOnStart(const void* owner) {
    std::erase_if(s_onStart, [owner](const Entry& e) { return e.owner == owner; });
}

bool InputEventManager::HasOnStart(const void* owner) {
    return std::any_of(s_onStart.begin(), s_onStart.end(),
                       [owner](const Entry& e) { return e.owner == owner; });
}

void InputEventManager::RaiseOnStart() {
    auto handlers = s_onStart;
    for (auto& e : handlers)
        if (HasOnStart(e.owner) && e.handler) e.handler();
}

void InputEventManager::SetControlFirstTime() {
    s_controlConfigured = true;
}

void InputEventManager::ConfigureInputFirstExecution() {
    s_controlConfigured = true;
}

void InputEventManager::resetForTesting() {
    s_onStart.clear();
    s_controlConfigured = false;
}

void InputManager::Init() {
    InputEventManager::SetControlFirstTime();
    InputEventManager::ConfigureInputFirstExecution();
}

void InputManager::CleanRegisters() {
    // No clicks, keys or buttons are registered yet.
}
