#include "input/input_services.h"

#include "input/input_manager.h"

void InputManagerPort::Init() {
    InputManager::Init();
}

void InputManagerPort::CleanRegisters() {
    InputManager::CleanRegisters();
}

void InputManagerPort::AddOnStart(const void* owner, std::function<void()> handler) {
    InputEventManager::AddOnStart(owner, std::move(handler));
}

void InputManagerPort::RemoveOnStart(const void* owner) {
    InputEventManager::RemoveOnStart(owner);
}
