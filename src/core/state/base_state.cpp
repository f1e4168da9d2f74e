/*
 * Announces lock writes to listeners and logs an error when an injected event reaches a state
 * without its own InjectValues.
 */
#include "core/state/base_state.h"

#include "core/state/state_events.h"
#include "engine/core/log.h"

namespace core {

void BaseState::setLocked(bool locked) {
    m_locked = locked;
    StateLockedEvent e(locked);
    GameMode_EventManager::TriggerEvent(e);
}

void BaseState::InjectValues(const BaseEventPtr&) {
    engine::Log::error("Tried to inject values but state did not implement the function");
}

}  // namespace core
