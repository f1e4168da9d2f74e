#pragma once

#include <string>

#include "base/events/base_event.h"

namespace core {

// One state of an actor's state machine. The machine owns its states.
class BaseState {
  public:
    static constexpr int TicksToEnableInteraction_Base = 1;
    static constexpr int TicksToEnableInteraction_Tutorial = 5;
    static constexpr int TicksToFinishFirstTime = 5;

    BaseState() = default;
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;
    virtual ~BaseState() = default;

    bool Locked() const { return m_locked; }
    // Stores the flag and raises StateLockedEvent on every write, also when it does not change.
    void setLocked(bool locked);

    // Compared by the machine's change rule: a change needs a priority at least the current one's.
    int Priority = 0;
    // A marker some states set; nothing acts on it.
    bool BlocksPopUps = false;
    // A change into or out of this state runs behind the transition curtain.
    bool WithTransition = false;
    // Entering this state sends the characters following the player out of the scene.
    bool RemoveFollowingNPCS = false;

    virtual void OnEnter() = 0;
    virtual void OnUpdate(float dt) = 0;
    virtual void OnExit() = 0;
    virtual void ManageEvent(const BaseEventPtr& e) = 0;
    // The state's key in its machine and the text of the change events.
    virtual std::string GetName() const = 0;
    // Hands the state the event that caused the change, before OnEnter.
    virtual void InjectValues(const BaseEventPtr& e);
    // Whether the character has reached where the state wanted it.
    virtual bool HasArrived() { return true; }

  protected:
    // Stores the flag without raising StateLockedEvent (the house characters' states lock
    // themselves this way).
    void setLockedQuietly(bool locked) { m_locked = locked; }

  private:
    bool m_locked = false;
};

}  // namespace core
