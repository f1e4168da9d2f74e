#pragma once

#include <memory>
#include <typeinfo>

namespace core {

// Base of the actor events that an owner hands straight to its state machine (they never pass
// through the bus). Concrete events derive from it and add their own fields.
class BaseEvent {
  public:
    virtual ~BaseEvent() = default;
};
using BaseEventPtr = std::shared_ptr<BaseEvent>;

// True when the event is of exactly that type (a derived type does not count).
template <class Event>
bool is(const BaseEventPtr& e) {
    return e && typeid(*e) == typeid(Event);
}

// A flow state's task has ended.
class StopTaskEvent : public BaseEvent {};

// A scripted call is due for the player.
class SuperCallEvent : public BaseEvent {};

// The player asked to stop the running task.
class ClickedStopTaskEvent : public BaseEvent {};

// A screen was closed with a close event.
class ClickedCloseEvent : public BaseEvent {
  public:
    explicit ClickedCloseEvent(bool ok) : ok(ok) {}
    bool ok;
};

}  // namespace core
